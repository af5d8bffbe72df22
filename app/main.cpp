#include "AboutBox.h"
#include "Application.h"
#include "PulseAudioOutput.h"
#include "Prozor.h"

int main(int argc, char** argv)
{
    horavox::Application app(argc, argv);
    horavox::PulseAudioOutput audio;
    horavox::Prozor window(audio);
    window.show();
    horavox::AboutBox about(&window);
    window.setAboutBox(&about);
    return app.exec();
}
