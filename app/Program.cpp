#include "app/Program.h"

#include "app/BootScene.h"
#include "app/CommandLine.h"
#include "app/PlayerStores.h"
#include "app/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/events/Connection.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelEvents.h"
#include "engine/render/ImagePainter.h"
#include "engine/render/PanelScreenshots.h"
#include "platform/ads/AdServices.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/android/DesktopDevice.h"
#include "platform/push/PushServices.h"
#include "platform/webview/BrowserWebView.h"
#include "platform/window/Window.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace app {
namespace {

// The desktop's ad, analytics and push stand-ins, as the settings ask: the
// analytics calls are written to a file in the data folder, the pushes come
// from the gateway named in the settings.
void useServiceStandIns(engine::Engine& engine, const AppSettings& settings) {
  auto& ads = engine.module<platform::ads::AdServices>();
  ads.showOutcome = settings.Ads.showOutcome;
  ads.loadOutcome = settings.Ads.videosLoad ? platform::ads::LoadOutcome::Loads : platform::ads::LoadOutcome::FailsToLoad;
  // An empty file name leaves the recording off, and an empty gateway below means that no pushes
  // are polled.
  if (!settings.Analytics.recordFile.empty()) {
    engine.module<platform::analytics::AnalyticsServices>().writeTo(engine.application().dataPath /
                                                                    settings.Analytics.recordFile);
  }
  if (!settings.Push.gatewayUrl.empty()) engine.module<platform::push::PushServices>().pollGateway(settings.Push.gatewayUrl);
}

int run(const CommandLine& line, const AppSettings& settings, const std::vector<std::string>& arguments) {
  // Declared outside the block so that it outlives the engine, which is constructed with it.
  engine::SystemClock clock;
  {
    engine::Engine engine(clock);
    engine::Application& application = engine.application();
    application.version = settings.version;
    application.targetFrameRate = 60;
    // Has to be set before useServiceStandIns and PlayerStores, which both read dataPath to place
    // their files.
    application.dataPath = line.dataDir ? *line.dataDir : engine::Application::defaultDataPath();
    application.developmentBuild = settings.ClientVersionHandler.buildEnvironment != BuildEnvironment::Prod;
    engine.module<platform::android::Android>().install(
        std::make_unique<platform::android::DesktopDevice>(engine, arguments));
    engine.module<platform::webview::WebViews>().setFactory(
        [] { return std::make_unique<platform::webview::BrowserWebView>(); });
    engine::Log::info("tarnwick {}: data in {}", application.version, application.dataPath.string());
    engine::render::setSpriteNamesShown(settings.Renderer.showSpriteNames);
    // A window when there is a display to show it on, else headless.
    std::unique_ptr<platform::window::Window> window;
    if (!line.headless && platform::window::Window::displayAvailable()) {
      window = platform::window::Window::open(engine, "Tarnwick");
    }
    // Before the scene, so that a panel it shows at once is taken too. The
    // log names each screen shown, for outside tools that follow the flow.
    engine::ScopedConnection panelLog = engine.module<engine::PanelEvents>().shown += [](engine::Panel& panel) {
      engine::Log::info("Panel shown: {}", panel.gameObject().name());
    };
    std::optional<engine::render::PanelScreenshots> screenshots;
    if (line.screenshots) screenshots.emplace(engine, *line.screenshots);
    useServiceStandIns(engine, settings);
    PlayerStores stores(engine);
    BootServices services = stores.services();
    // stores.services() leaves this flag false. It follows the window that was really opened, so a
    // run without one changes panels at once.
    services.panelTransitions = window != nullptr;
    buildBootScene(settings, services);
    engine::MainLoopOptions loop{.maxFrames = line.frames};
    // Both callbacks capture locals by reference, which works because runMainLoop returns before
    // window and screenshots are destroyed.
    if (window) loop.beforeFrame = [&window] { window->pollEvents(); };
    loop.afterFrame = [&window, &screenshots] {
      if (window) window->present();
      if (screenshots) screenshots->afterFrame();
    };
    const long frames = engine::runMainLoop(engine, loop);
    engine::Log::info("tarnwick: stopped after {} frames", frames);
  }
  // Checked after the block has closed, so the stores, the window and the engine are already gone
  // before the program is started again.
  if (platform::android::DesktopDevice::relaunchRequested()) {
    platform::android::DesktopDevice::execAgain();
    // Reached only if execAgain comes back, that is, if the new start did not take over the
    // process.
    return 1;
  }
  return 0;
}

}  // namespace

int runProgram(const std::vector<std::string>& arguments) {
  // Drops the program's own name, and copes with a list that lacks even that. The full list still
  // goes to run, since DesktopDevice is built with it.
  const std::vector<std::string> options(arguments.empty() ? arguments.begin() : arguments.begin() + 1,
                                         arguments.end());
  auto parsed = parseCommandLine(options);
  if (auto* error = std::get_if<UsageError>(&parsed)) {
    std::fprintf(stderr, "tarnwick: %s\n%s", error->message.c_str(), usage().c_str());
    return 2;
  }
  const CommandLine& line = std::get<CommandLine>(parsed);
  if (line.help) {
    std::fputs(usage().c_str(), stdout);
    return 0;
  }
  auto loaded = loadSettings(line);
  if (auto* error = std::get_if<SettingsError>(&loaded)) {
    std::fprintf(stderr, "tarnwick: %s\n", error->message.c_str());
    if (error->fromCommandLine) std::fputs(usage().c_str(), stderr);
    // Status 2 and the usage text mark a mistake on the command line, such as a bad --set; other
    // settings errors give 1 and the message alone.
    return error->fromCommandLine ? 2 : 1;
  }
  return run(line, std::get<AppSettings>(loaded), arguments);
}

}  // namespace app
