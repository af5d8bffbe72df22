#include "modules/SoundModule.h"
#include "modules/ModuleEntry.h"
#include "paths/Locations.h"

#include <QFile>
#include <cstdio>
#include <dlfcn.h>

namespace horavox {

SoundModule::SoundModule(const std::string& path)
{
    // RTLD_LOCAL: the module's copies of the clock's own code stay its own.
    // RTLD_NODELETE: Qt may still hold the module's types and objects when
    // the program ends; libpulse cannot be unloaded in any case.
    handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle_) {
        const char* why = ::dlerror();
        error_ = why ? why : "cannot load " + path;
    }
}

SoundModule::~SoundModule()
{
    if (handle_)
        ::dlclose(handle_);
}

std::unique_ptr<AudioOutput> SoundModule::newOutput() const
{
    if (!handle_)
        return nullptr;
    auto* make = reinterpret_cast<NewAudioOutputFunction>(::dlsym(handle_, kNewAudioOutputSymbol));
    return make ? std::unique_ptr<AudioOutput>(make()) : nullptr;
}

std::optional<int> SoundModule::runVoiceTool(int argc, char** argv) const
{
    if (!handle_)
        return std::nullopt;
    auto* run = reinterpret_cast<VoiceToolFunction>(::dlsym(handle_, kVoiceToolSymbol));
    if (!run)
        return std::nullopt;
    return run(argc, argv);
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

void ModuleAudioOutput::finish()
{
    if (output_)
        output_->finish();
}

} // namespace horavox
