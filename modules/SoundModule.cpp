#include "modules/SoundModule.h"
#include "paths/Locations.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <cstdio>

namespace horavox {

SoundModule::SoundModule(const std::string& path)
{
    const QString file = QFile::decodeName(QByteArray::fromStdString(path));
    // QLibrary would go on to try "lib" + the name, and report that file.
    if (!QFileInfo::exists(file)) {
        error_ = path + ": no such file";
        return;
    }
    QLibrary library(file);
    // Unresolved symbols fail the load, not a later call. QLibrary loads
    // without exporting the symbols (RTLD_LOCAL): the module's copies of the
    // clock's own code stay its own. Never unloaded: Qt may still hold the
    // module's types and objects when the program ends, and libpulse cannot
    // be unloaded in any case.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    if (!library.load()) {
        error_ = library.errorString().toStdString();
        return;
    }
    newOutput_ = reinterpret_cast<NewAudioOutputFunction>(library.resolve(kNewAudioOutputSymbol));
    voiceTool_ = reinterpret_cast<VoiceToolFunction>(library.resolve(kVoiceToolSymbol));
    voiceVerdict_ = reinterpret_cast<VoiceVerdictFunction>(library.resolve(kVoiceVerdictSymbol));
}

std::unique_ptr<AudioOutput> SoundModule::newOutput() const
{
    return newOutput_ ? std::unique_ptr<AudioOutput>(newOutput_()) : nullptr;
}

std::optional<int> SoundModule::runVoiceTool(int argc, char** argv, const CommandLine& command) const
{
    if (!voiceTool_)
        return std::nullopt;
    return voiceTool_(argc, argv, command);
}

std::optional<VoiceVerdict> SoundModule::voiceVerdict(const std::string& folder,
                                                      const std::atomic<bool>& cancelled) const
{
    if (!voiceVerdict_)
        return std::nullopt;
    VoiceVerdict verdict;
    voiceVerdict_(folder, cancelled, verdict);
    return verdict;
}

std::string SoundModule::pathOf(const std::string& moduleFile)
{
    const QString folder = moduleFolder();
    if (folder.isEmpty())
        return {};
    return QFile::encodeName(folder).toStdString() + "/" + moduleFile;
}

ModuleAudioOutput::ModuleAudioOutput(std::string modulePath) : modulePath_(std::move(modulePath)) {}

ModuleAudioOutput::~ModuleAudioOutput()
{
    output_.reset();
}

AudioOutput* ModuleAudioOutput::output()
{
    if (tried_)
        return output_.get();
    tried_ = true;
    module_ = std::make_unique<SoundModule>(modulePath_);
    output_ = module_->newOutput();
    loaded_ = output_.get();
    if (!output_)
        std::fprintf(stderr, "horavox: no sound: %s\n",
                     module_->error().empty() ? "the sound module is not usable" : module_->error().c_str());
    return output_.get();
}

bool ModuleAudioOutput::play(const std::string& path)
{
    AudioOutput* out = output();
    return out && out->play(path);
}

bool ModuleAudioOutput::playSamples(const float* samples, size_t frames, unsigned rate, unsigned channels)
{
    AudioOutput* out = output();
    return out && out->playSamples(samples, frames, rate, channels);
}

void ModuleAudioOutput::stop()
{
    if (AudioOutput* out = loaded_)
        out->stop();
}

void ModuleAudioOutput::finish()
{
    if (output_)
        output_->finish();
}

} // namespace horavox
