/*
 * Prepares the state the game starts from: named templates in the engine's resources, a source for
 * the asset catalogue, callbacks from the network layer into the UI, and the boot objects with
 * their fields filled from the settings. buildBootScene runs these steps in that order and creates
 * the objects inside one lifecycle batch. The catalogue loader is only wired up here; its
 * StartOperation runs when the version check raises onVersionOk. Objects refer to each other by
 * raw pointer or by template name, so a template's name has to match wherever it is asked for.
 */
#include "app/BootScene.h"

#include <map>
#include <string>

#include "core/alerts/AlertSystemTemplate.h"
#include "core/backbutton/BackButtonHandler.h"
#include "core/boot/AddressableInitializer.h"
#include "core/connection/PoorInternetConnection.h"
#include "core/connection/PoorInternetConnectionTemplate.h"
#include "core/boot/ClientVersionHandler.h"
#include "core/localization/LocalizationController.h"
#include "core/managers/GameDebugLog.h"
#include "core/managers/GameManager.h"
#include "core/managers/LetterManager.h"
#include "core/managers/MasterManager.h"
#include "core/modals/ModalTemplates.h"
#include "core/modals/NotificationPusher.h"
#include "core/notifications/NotificationSystem.h"
#include "core/notifications/NotificationSystemTemplate.h"
#include "core/webview/WebViewManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelPusher.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/DataAsset.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widgets.h"
#include "items/AtlasManager.h"
#include "items/cosmetics/CosmeticsPanel.h"
#include "match/panels/EndGameModalPanel.h"
#include "match/panels/GamePanel.h"
#include "match/panels/MatchMakePanel.h"
#include "menu/FooterButtonsController.h"
#include "menu/LoadingPanel.h"
#include "network/ServerAndData/UserData.h"
#include "menu/ReportBug.h"
#include "items/inventory/InventoryPage.h"
#include "menu/pages/PageTemplates.h"
#include "network/Common/GameLinks.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "menu/verification/VerificationTemplates.h"
#include "tournaments/boards/LeaderBoardsPanel.h"
#include "platform/catalogue/HttpCatalogueFetcher.h"
#include "platform/http/ClientModule.h"
#include "services/AnalyticsManager.h"
#include "services/GameAnalyticsManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdMobManager.h"
#include "services/ads/AdiveryManager.h"
#include "services/ads/TapsellManager.h"
#include "services/push/NotificationController.h"
#include "platform/stores/FakeBillingPlugin.h"
#include "shop/CafeBazaar.h"
#include "shop/MarketplaceManager.h"
#include "shop/ShopPanel.h"
#include "shop/SpecialOffersViews.h"
#include "tournaments/TournamentHelpPanel.h"
#include "tournaments/boards/TopUserHelpPanel.h"
#include "tournaments/boards/TournamentResetNotification.h"
#include "tutorials/ChestsTutorialStepPrefabs.h"
#include "tutorials/Highlighter.h"
#include "tutorials/TutorialStepPrefab.h"
#include "tutorials/TutorialsMasterConfigurersAddressableLoader.h"
#include "tutorials/GamePlayTutorialConfigurers.h"
#include "tutorials/TutorialMasterManager.h"

namespace app {
namespace {

// The path handed to loadDataAsset for AtlasManager's letter container; another alphabet means
// another file here.
constexpr const char* kLettersAsset = "letters/persian.json";

// App-wide templates whose screens are not built yet: an empty object of
// that name, so that the boot places them; a real template registered
// before the boot scene is built takes the name instead.
constexpr const char* kPlaceholderTemplates[] = {"Footer", "Help"};

// Fills the callbacks through which the network code reaches the UI and the game manager. The
// lambdas capture nothing and look up each singleton when they are called, so this can run before
// the objects exist, as it does in buildBootScene, and keeps working if an instance is replaced
// later.
void linkNetwork() {
  using Modules::Network::Common::GameLinks;
  GameLinks& links = GameLinks::Get();
  links.connectionType = [] { return ClientVersionHandler::ConnectionType; };
  // Callers get an empty string while there is no user data, so an empty id has to be read as "not
  // known yet".
  links.userId = [] {
    ServerAndData::UserData* data = ServerAndData::UserData::Instance();
    return data ? data->UserId() : std::string();
  };
  // With no NotificationSystem the request is dropped, and neither onOk nor onCancel is called
  // from here. Code that waits for an answer must not count on getting one before buildBootScene
  // has built the first notification service.
  links.showNotification = [](const std::string& key, GameLinks::PopupAction onOk, GameLinks::PopupAction onCancel,
                              std::optional<std::int64_t> seconds) {
    if (NotificationSystem* n = NotificationSystem::Instance()) n->ShowNotification(key, onOk, onCancel, seconds);
  };
  links.hideNotification = [](const std::string& key) {
    if (NotificationSystem* n = NotificationSystem::Instance()) n->HideNotification(key);
  };
  links.restartApp = [] { Managers::GameManager::RestartAndroid(); };
  links.reportProblem = [] {
    if (Managers::BugReporter* reporter = Managers::MasterManager::bugReporter.get()) reporter->ReportProblem();
  };
  // The notification system has a restart hook of its own beside the one in GameLinks. Both are
  // set to the same action, so a change to how the app restarts belongs in both.
  NotificationSystem::restartApplication = [] { Managers::GameManager::RestartAndroid(); };
  links.setPoorConnection = [](bool active) {
    auto* indicator = Modules::PoorInternetConnection::Instance();
    if (indicator == nullptr) return;
    if (active) {
      indicator->Activate();
    } else {
      indicator->Deactivate();
    }
  };
  // No indicator counts as "not active", which agrees with setPoorConnection doing nothing in that
  // case.
  links.poorConnectionActive = [] {
    auto* indicator = Modules::PoorInternetConnection::Instance();
    return indicator != nullptr && indicator->IsActive();
  };
}

void setCatalogueSource(const std::string& location) {
  engine::AssetCatalogue& catalogue = engine::AssetCatalogue::current();
  if (location.starts_with("http://") || location.starts_with("https://")) {
    catalogue.setSource(
        std::make_shared<platform::catalogue::HttpCatalogueFetcher>(platform::http::ClientModule::current().client()),
        location);
    return;
  }
  // A location that does not resolve to an asset path is passed on as it was written, so it is the
  // fetcher that meets a missing file, not this function.
  const std::optional<std::filesystem::path> path = engine::resolveAssetPath(location);
  catalogue.setSource(std::make_shared<engine::FileCatalogueFetcher>(), path ? path->string() : location);
}

// Makes one centred text line of the boot screen, 900 by 120 units. The position is an offset from
// the text's anchor, and callers stack the lines by giving different y values.
engine::ui::Text& statusText(engine::GameObject& canvas, std::string name, engine::Vec2 position) {
  engine::ui::Text& text = engine::ui::createText(canvas, std::move(name));
  text.transform().setAnchoredPosition(position);
  text.transform().setSize({900, 120});
  text.setAlignment(engine::ui::TextAlignment::Center);
  return text;
}

// Registers an empty object under the name unless the name is taken. The check makes the call
// order matter: placeholders have to come after the real templates. The name is captured by value
// because the builder runs later, when the caller's string may be gone.
void addPlaceholder(engine::Resources& resources, const std::string& name) {
  if (resources.has(name)) return;
  resources.add(name, [name](engine::GameObject* parent) -> engine::GameObject& {
    return engine::GameObject::create(name, parent);
  });
}

void addWebViewTemplate(engine::Resources& resources) {
  resources.add("WebViewManager", [](engine::GameObject* parent) -> engine::GameObject& {
    auto& root = engine::GameObject::create("WebViewManager", parent);
    auto& manager = root.addComponent<Modules::WebViewManager>();
    auto& overlay = engine::GameObject::create("WebViewRoot", &root);
    overlay.transform().stretch();
    engine::ui::Button& close = engine::ui::createButton(overlay, "CloseButton", "×");
    close.transform().setAnchors({1, 1}, {1, 1});
    close.transform().setSize({120, 120});
    // The manager keeps a plain pointer to the button. That holds because both belong to the tree
    // built by this one call: the button sits under the overlay, which sits under the manager's
    // own object.
    manager.webViewCloseButton = &close;
    return root;
  });
}

}  // namespace

// Registers templates by name and builds no objects itself. The placeholders are added last, since
// addPlaceholder gives way to whatever has already been registered.
void addBootTemplates(const AppSettings& settings, bool panelTransitions) {
  engine::Resources& resources = engine::Resources::current();
  // Before the loading panel's, which registers least forms of the screens it leads to when none is there.
  // The screens of a match are pushed by name: match-making pushes the match screen, which pushes the results.
  Panels::MatchMakePanel::AddTemplate(resources);
  Panels::GamePanel::AddTemplate(resources);
  Panels::EndGameModalPanel::AddTemplate(resources);
  FooterButtonsController::AddTemplate(resources);
  LoadingPanel::AddTemplate(resources);
  Modules::Verification::AddTemplates(resources);
  Menu::Pages::AddTemplates(resources);
  InventoryPage::AddTemplate(resources);
  CosmeticsPanel::AddTemplate(resources);
  Modules::Shop::ShopPanel::AddTemplate(resources);
  LeaderBoardsPanel::AddTemplate(resources);
  // The flag is captured by value, because the builder runs when the template is instantiated,
  // well after this function has returned.
  resources.add("PanelStack", [panelTransitions](engine::GameObject* parent) -> engine::GameObject& {
    auto& root = engine::GameObject::create("PanelStack", parent);
    root.transform().stretch();
    // The meaning is reversed here: panelTransitions = false, the default, gives headless = true,
    // and panels then change at once without slides or fades.
    root.addComponent<engine::PanelStack>().headless = !panelTransitions;
    // The pusher knows its first panel only by name, so the loading panel's template must be
    // registered by the time it pushes.
    root.addComponent<engine::PanelPusher>().panelTemplate = LoadingPanel::TemplateName;
    return root;
  });
  addNotificationSystemTemplate(resources);
  addAlertSystemTemplate(resources);
  addPoorInternetConnectionTemplate(resources);
  addModalTemplates(resources);
  addWebViewTemplate(resources);
  Highlighter::AddTemplate(resources);
  TutorialStepPrefab::AddTemplates(resources);
  ChestsTutorialStepPrefabs::AddTemplates(resources);
  TournamentHelpPanel::AddTemplate(resources);
  TopUserHelpPanel::AddTemplate(resources);
  SpecialOffersInitializer::AddTemplates(resources);
  for (const char* name : kPlaceholderTemplates) addPlaceholder(resources, name);
  // These two names come from the settings. If one equals a name registered above, or the two are
  // equal, the later call adds nothing and the first registration stays.
  addPlaceholder(resources, settings.AddressableInitializer.saveStoreManagerKey);
  addPlaceholder(resources, settings.AddressableInitializer.logViewerKey);
}

namespace {

// The placements that have an id (the settings name only placements).
std::map<Modules::AdManager::Models::AdPlacement, std::string> withIds(const std::map<std::string, std::string>& ids) {
  // Names that placementNamed does not know and entries with an empty id are left out without a
  // message. With two names, one known with the id "x" and one known with an empty id, the result
  // holds one entry. Should two names lead to the same placement, the one later in the map's
  // sorted order wins.
  std::map<Modules::AdManager::Models::AdPlacement, std::string> configured;
  for (const auto& [name, id] : ids) {
    const auto placement = Modules::AdManager::Models::placementNamed(name);
    if (placement && !id.empty()) configured[*placement] = id;
  }
  return configured;
}

// The ads, analytics and push objects, as the boot scene holds them.
void buildServices(const AppSettings& settings, const BootServices& services) {
  using namespace Modules::AdManager::Models;
  // Each service gets an object of its own, except that the ad networks and their facade share
  // one. The fields are set right after addComponent, while the caller's lifecycle batch is still
  // open.
  auto& analyticsObject = engine::GameObject::create("AnalyticsManager");
  auto& analytics = analyticsObject.addComponent<AnalyticsManager>();
  analytics.analyticTypes = settings.Analytics.analyticTypes;
  analytics.resetAnalyticsOnStart = settings.Analytics.resetAnalyticsOnStart;
  analytics.appMetricaApiKey = settings.Analytics.appMetricaApiKey;
  analytics.preferences = services.preferences;
  engine::GameObject::create("GameAnalyticsManager").addComponent<GameAnalyticsManager>();

  auto& ads = engine::GameObject::create("AdManager");
  auto& tapsell = ads.addComponent<TapsellManager>();
  tapsell.configuration = {settings.Ads.Tapsell.tapsellZoneAppId, withIds(settings.Ads.Tapsell.placementIds)};
  auto& adivery = ads.addComponent<AdiveryManager>();
  adivery.configuration = {settings.Ads.Adivery.adiveryPanelAppId, withIds(settings.Ads.Adivery.placementIds)};
  // Unlike the other two networks, this one is given no configuration from the settings here.
  auto& admob = ads.addComponent<AdMobManager>();
  auto& facade = ads.addComponent<AdManager>();
  // The facade holds plain pointers to its sibling components, so they must stay on this object as
  // long as the facade uses them. A new network needs both its component above and an entry in
  // this map.
  facade.adManagers = {{AdManagers::Tapsell, &tapsell}, {AdManagers::ADIVERY, &adivery}, {AdManagers::ADMOB, &admob}};
  facade.currentManager = settings.Ads.currentManager;

  engine::GameObject::create("NotificationController")
      .addComponent<Modules::Notification::NotificationController>();
}

}  // namespace

BootScene buildBootScene(const AppSettings& settings, const BootServices& services) {
  // Templates, catalogue source and network links come before the first object, so whatever the
  // scene asks for by name or through GameLinks is already in place.
  addBootTemplates(settings, services.panelTransitions);
  setCatalogueSource(settings.AddressableInitializer.catalogue);
  linkNetwork();

  engine::Engine& engine = engine::Engine::current();
  // The batch stays open until the function returns, when the fields, the pointers between objects
  // and the onVersionOk hook have all been set. Objects created above this line, or outside this
  // function, would not be covered by it.
  engine::Engine::LifecycleBatch batch(engine);
  BootScene scene;

  // Only a Prod build gets this object; Dev and Local run without it.
  if (settings.ClientVersionHandler.buildEnvironment == BuildEnvironment::Prod) {
    engine::GameObject::create("GameDebugLog").addComponent<GameDebugLog>();
  }
  auto& localization = engine::GameObject::create("LocalizationController");
  localization.addComponent<Modules::Notification::LocalizationController>();
  engine::GameObject::create("BackButtonHandler").addComponent<BackButtonHandler>();
  // The OK/Cancel modals of the older modal service: the match's exit confirmation.
  engine::GameObject::create("NotificationPusher").addComponent<NotificationPusher>();

  // The boot object and its managers.
  auto& boot = engine::GameObject::create("Boot");
  scene.bootObject = &boot;
  boot.addComponent<Managers::MasterManager>().bootTimeout = settings.MasterManager.bootTimeout;
  boot.addComponent<Modules::Network::Socket::IO::SocketIOHandler>();
  boot.addComponent<Modules::Network::Rest::API::RestHandler>();
  auto& game = boot.addComponent<Managers::GameManager>();
  game.timeOut = settings.GameManager.timeOut;
  game.isGameModeMock = settings.GameManager.isGameModeMock;
  game.isKnockoutMock = settings.GameManager.isKnockoutMock;
  game.isDailyRewardMock = settings.GameManager.isDailyRewardMock;
  auto& atlas = boot.addComponent<AtlasManager>();
  atlas.letterContainer = engine::loadDataAsset<LetterDataResourceContainer>(kLettersAsset);
  atlas.cards = engine::loadDataAsset<CatalogueCards>("items/cards.json");
  boot.addComponent<Managers::LetterManager>();
  boot.addComponent<ReportBug>().supportUrl = settings.ReportBug.supportUrl;

  // The boot screen.
  engine::ui::Canvas& canvasComponent = engine::ui::Canvas::createRoot("Canvas");
  engine::GameObject& canvas = canvasComponent.gameObject();
  scene.canvas = &canvas;
  engine::ui::Image& back = engine::ui::createImage(canvas, "Back");
  back.transform().stretch();
  // The game manager is given the whole background object, so hiding it also hides the texts and
  // the bar created as its children below.
  game.earlyBackground = &back.gameObject();
  // The status line, the progress display and the loading notice belong to
  // the boot background: hidden with it once the panel stack is in place,
  // they never draw over the panels.
  engine::GameObject& backObject = back.gameObject();
  engine::ui::Text& status = statusText(backObject, "Status", {0, -500});
  engine::ui::Slider& progress = engine::ui::createSlider(backObject, "ProgressBar");
  progress.transform().setAnchoredPosition({0, -650});
  engine::ui::Text& progressText = statusText(backObject, "ProgressText", {0, -750});
  // The notice takes the same spot as the progress bar, at y = -650, between the status line at
  // -500 and the progress text at -750.
  engine::ui::Text& loadingAlert = statusText(backObject, "LoadingAlert", {0, -650});
  // Created after "Back" and as its sibling, not its child, so the popups in it do not vanish when
  // the background is hidden.
  auto& overlay = engine::GameObject::create("Overlay", &canvas);
  overlay.transform().stretch();
  scene.overlay = &overlay;
  // The boot popups need a notification service before the catalogue has
  // loaded the app-wide one.
  buildNotificationSystem(&overlay, loadNotificationSystemData());
  TournamentResetNotification::Create(overlay);

  auto& marketplace = engine::GameObject::create("Marketplace");
  auto& store = marketplace.addComponent<CafeBazaar>();
  store.appPageUrl = settings.Marketplace.appPageUrl;
  // No Android store on this machine: the stand-in prices every product by
  // its id and pays every purchase with a token that the local game
  // server's store simulator recognises.
  auto billing = std::make_unique<platform::stores::FakeBillingPlugin>();
  // The seed is read anew on each call, so a placeholder token set after the boot is still picked
  // up. With none set, the seed is an empty string.
  billing->tokenSeed = [] { return Marketplace::PurchaseTokenPlaceHolder.value_or(std::string()); };
  billing->pricesFromProductIds = true;
  store.plugin = std::move(billing);
  // The second argument is true for Dev only; a Local build passes false, just as Prod does.
  store.Init(&settings.Marketplace.CafeBazaar,
             settings.ClientVersionHandler.buildEnvironment == BuildEnvironment::Dev);
  marketplace.addComponent<MarketplaceManager>();
  // Its controller starts once the managers have booted.
  SpecialOffersInitializer::Create();
  engine::GameObject& tutorials = engine::GameObject::create("TutorialMasterManager");
  tutorials.addComponent<TutorialMasterManager>().preferences = services.preferences;
  tutorials.addComponent<TutorialsMasterConfigurersAddressableLoader>();

  buildServices(settings, services);
  // Works on the loader component added to the tutorials object above. The result of getComponent
  // is dereferenced directly, so that addComponent must stay ahead of this call.
  LoadGamePlayTutorialConfigurers(*tutorials.getComponent<TutorialsMasterConfigurersAddressableLoader>());

  auto& versionObject = engine::GameObject::create("ClientVersionHandler");
  auto& version = versionObject.addComponent<ClientVersionHandler>();
  version.jsonURL = settings.ClientVersionHandler.jsonURL;
  version.buildEnvironment = settings.ClientVersionHandler.buildEnvironment;
  version.connectionType = settings.ClientVersionHandler.connectionType;

  auto& loaderObject = engine::GameObject::create("AddressableInitializer");
  auto& loader = loaderObject.addComponent<AddressableInitializer>();
  // The loader drives widgets it does not own. All of them were created above under the canvas,
  // and it holds them as plain pointers, so they must not be destroyed while it is still reporting
  // progress.
  loader.progressBar = &progress;
  loader.downloadProgressText = &progressText;
  loader.loadingAlert = &loadingAlert.gameObject();
  loader.status = &status;
  loader.back = &back.gameObject();
  loader.overlay = &overlay;
  loader.canvas = &canvas;
  loader.waitTime = static_cast<float>(settings.AddressableInitializer.waitTime);
  // The same two settings values that addBootTemplates used for its placeholders. Taking both from
  // the settings keeps the names equal, so a lookup finds at least an empty object.
  loader.saveStoreManagerKey = settings.AddressableInitializer.saveStoreManagerKey;
  loader.logViewerKey = settings.AddressableInitializer.logViewerKey;

  // The handler outlives this function and may outlive the loader. It therefore captures a Ref and
  // tests it before use, so a version check that ends after the loader is gone does nothing.
  engine::Ref<AddressableInitializer> loaderRef(loader);
  version.onVersionOk += [loaderRef] {
    if (loaderRef) loaderRef->StartOperation();
  };
  // The pointers in the result only give access to the objects; the caller does not own them and
  // must not delete them.
  return scene;
}

}  // namespace app
