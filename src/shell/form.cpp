#include "shell/form.h"

#include "math/color.h"
#include "platform/clock.h"
#include "platform/audio/audio_backend.h"
#include "platform/debugger_output.h"
#include "platform/net/net_debug.h"
#include "render/opengl/device.h"
#include "resources/flexible_stream.h"
#include "shell/draw_frame.h"
#include "shell/soundtrack.h"

namespace nt {

TForm1::TForm1(platform::TWindow& window, TShowSettings settings, std::unique_ptr<TDesktop> desktop)
    : window_(window), settings_(settings), desktop_(std::move(desktop)) {
  platform::TWindowEvents events;
  events.keyDown = [this](int key) { FormKeyDown(key); };
  events.keyPress = [this](char key) { FormKeyPress(key); };
  events.resize = [this](int, int) { FormResize(); };
  events.closeRequest = [this] { Close(); };
  window_.SetEvents(std::move(events));
}

// Whatever start-up changed on the desktop is put back even when it failed half way.
TForm1::~TForm1() {
  // The output plays from soundtrack_; it must stop before that memory goes.
  if (audio_) audio::Shutdown();
  desktop_->RestoreDisplayMode();
  if (cursorHidden_) desktop_->SetScreenCursor(0);
}

void TForm1::FormCreate() {
  Debug().InitNet("localhost", 4343);
  Debug().Clear();
  Debug().SetAppName("nova tundra demo");
  InitDemo();
}

void TForm1::InitDemo() {
  OpenResources();
  if (settings_.hideCursor) {
    desktop_->SetScreenCursor(-1);
    cursorHidden_ = true;
  }
  if (settings_.maximize) desktop_->MaximizeWindow();
  if (settings_.switchDisplayMode) desktop_->SwitchDisplayMode(800, 600, 32);
  if (settings_.playSoundtrack) StartSoundtrackOutput();
  LoadSoundtrack();
  CreateRenderer();
  context_->MakeCurrent();
  context_->BeginScene();

  TClearValues clear;
  clear.Parts = 1;
  clear.Color = TColors::HSVAToRGBA(float(platform::Clock().TickCount() % 360), 1, 1, 0);
  context_->SetClearValues(clear);

  CreateEffects(effects_, device_.get(), context_.get());

  if (audio_) audio::StreamPreBuf(stream_);
  context_->EndScene();
  device_->GetTiming()->Reset();
  if (audio_) audio::StreamPlay(stream_, true, 0);
}

void TForm1::OpenResources() {
  TFlexibleStream::SetStatistics(true);
  TFlexibleStream::SetLoadMode(TLoadMode::Package);
  TFlexibleStream::SetArchive("data.dat");
}

// Binding and starting the output; without an output the show runs silent
// (the back end says why in one line).
void TForm1::StartSoundtrackOutput() {
  if (!audio::LoadAudioBackend()) {
    platform::DebuggerOutput("audio: the MP3 decoder is not available; the show runs silent");
    return;
  }
  if (!audio::Init(-1, 44100, 0, window_.Handle())) return;
  audio::Start();
  audio_ = true;
}

void TForm1::LoadSoundtrack() {
  soundtrack_ = ReadSoundtrack();
  if (!audio_) return;
  stream_ = audio::StreamCreateFile(true, soundtrack_.data(), 0, soundtrack_.size(), 0);
}

void TForm1::CreateRenderer() {
  device_ = CreateOpenGLDevice();
  TContextParams params;
  params.DoubleBuffer = 1;
  params.NoInit = false;
  context_ = device_->CreateContext(window_.Handle(), params);
}

void TForm1::AppIdle() { DrawFrame(); }

void TForm1::DrawFrame() { nt::DrawFrame(device_.get(), context_.get(), effects_, beforeSwap_); }

void TForm1::FormResize() {
  if (!context_) return;
  context_->ResetViewport();
  DrawFrame();
}

void TForm1::FormKeyDown(int virtualKey) {
  if (virtualKey == platform::VK_ESCAPE) Close();
}

// Typing has no effect on the show.
void TForm1::FormKeyPress(char) {}

void TForm1::Close() {
  if (closed_) return;
  FormCloseQuery();
  closed_ = true;
}

void TForm1::FormCloseQuery() {
  desktop_->RestoreDisplayMode();
  desktop_->SetScreenCursor(0);
  cursorHidden_ = false;
  desktop_->HideWindow();
  TFlexibleStream::SaveStatistics("stat.txt");
}

}  // namespace nt
