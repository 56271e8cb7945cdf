// The showcase's layout (three pages under a title and a row of page tabs) and its controller's
// frame.
#include "game/content/showcase_scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/content/fake_ad_popups.h"
#include "game/content/service_provider_template.h"
#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/ecs/filter.h"
#include "korvan/lifetime/destroy_serialized.h"
#include "korvan/lifetime/destroy_system.h"
#include "korvan/services/ad_service.h"
#include "korvan/services/service_provider.h"
#include "korvan/tween/tween_system.h"
#include "korvan/ui/bar_serialized.h"
#include "korvan/ui/button_comp.h"
#include "korvan/ui/button_mono.h"
#include "korvan/ui/button_serialized.h"
#include "korvan/ui/currency_serialized.h"
#include "korvan/ui/page_button_serialized.h"
#include "korvan/ui/paged_scroll_view_serialized.h"
#include "korvan/ui/popup_serialized.h"
#include "korvan/ui/selection_group_serialized.h"
#include "korvan/ui/ui_serialized.h"
#include "korvan/ui/ui_system.h"
#include "platform/graphics/sprite_shapes.h"
#include "platform/object/game_object.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/vertical_layout_group.h"

namespace Game {
namespace {

using Korvan::Bridge::GameObjectEntity;
using Platform::Color;
using Platform::GameObject;
using Platform::Transform;
using Platform::Vector2;

// The reference resolution of the canvases and the size of one page. The fixed positions in the
// page builders are measured in these units from a page's lower left corner.
constexpr float kWidth = 1080;
constexpr float kHeight = 1920;
constexpr int kPageCount = 3;
// Heights of the two strips on the frame canvas that cover the pages' top and bottom. The list
// page insets itself by the same constants, so changing them here moves both.
constexpr float kTitleHeight = 160;
constexpr float kTabsHeight = 160;

// Gently rounded: the built-in "rounded" is for buttons.
constexpr const char* kPanelSprite = "showcase_panel";

const Color kBackground(0.11f, 0.12f, 0.16f, 1);
const Color kPanel(0.19f, 0.21f, 0.28f, 1);
const Color kAccent(0.25f, 0.55f, 0.95f, 1);
const Color kGold(1.0f, 0.78f, 0.2f, 1);
const Color kDim(0.42f, 0.44f, 0.5f, 1);

GameObject* Stretched(const std::string& name, Transform* parent, Vector2 anchorMin,
                      Vector2 anchorMax) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->SetAnchorMin(anchorMin);
    go->rectTransform()->SetAnchorMax(anchorMax);
    // With zero offsets the rectangle is exactly the anchors' share of the parent. Callers that
    // want a fixed margin or a strip of fixed height set the offsets again afterwards.
    go->rectTransform()->SetOffsetMin({0, 0});
    go->rectTransform()->SetOffsetMax({0, 0});
    return go;
}

// Centred on `centre`, measured from the parent's lower left corner.
GameObject* Placed(const std::string& name, Transform* parent, Vector2 centre, Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, parent);
    // Both anchors meet in one corner, so the size delta is the full size and does not change with
    // the parent.
    go->rectTransform()->SetAnchorMin({0, 0});
    go->rectTransform()->SetAnchorMax({0, 0});
    go->rectTransform()->SetSizeDelta(size);
    go->rectTransform()->SetAnchoredPosition(centre);
    return go;
}

Platform::Text* Label(Transform* parent, const std::string& text, float fontSize) {
    // The text goes on a child object that fills the parent, so it can sit on something that
    // already has an image, such as a button. Code that needs a button's caption has to look among
    // its children.
    auto* label = Stretched("Label", parent, {0, 0}, {1, 1})->AddScript<Platform::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = Color::white();
    return label;
}

void Heading(Transform* page, const std::string& text, float y) {
    Label(Placed("Heading", page, {kWidth / 2, y}, {kWidth - 80, 60})->transform(), text, 40);
}

Platform::Canvas* PortraitCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::CreateUI(name);
    auto* canvas = go->AddScript<Platform::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = go->AddScript<Platform::CanvasScaler>();
    // All canvases here scale from the same reference size, with width and height weighted
    // equally, so the pages and the frame above them stay aligned on screens of another shape.
    scaler->uiScaleMode = Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {kWidth, kHeight};
    scaler->matchWidthOrHeight = 0.5f;
    go->AddScript<Platform::GraphicRaycaster>();
    return canvas;
}

// An entity-bound rounded button whose clicks the UI systems see as ClickedComp.
GameObject* EntityButton(const std::string& name, Transform* parent, Vector2 centre, Vector2 size,
                         const std::string& caption, Color color = kAccent) {
    GameObject* go = Placed(name, parent, centre, size);
    auto* image = go->AddScript<Platform::Image>();
    image->sprite = "rounded";
    image->color = color;
    auto* button = go->AddScript<Platform::Button>();
    // The entity is what ties the button to the ECS world: the controller's Clicked looks for
    // ClickedComp on it, and the tabs and spawner buttons add their own components to it.
    go->AddScript<GameObjectEntity>();
    go->AddScript<Korvan::UI::ButtonSerialized>()->component.buttons = {button};
    Label(go->transform(), caption, 38);
    return go;
}

// Declared ahead because the two need each other: MakePopup puts this template on its "Open
// another" button, and the template is built from MakePopup.
const Platform::Template& PopupTemplate();

// A panel in the middle of the screen, one above the other as they open, each closed by its
// own button.
GameObject* MakePopup() {
    GameObject* root = PortraitCanvas("Popup", 0)->gameObject();
    root->AddScript<GameObjectEntity>();
    root->AddScript<Korvan::UI::UIStateSerialized>();
    // The shade dims everything below the popup and takes the taps that miss its panel.
    Stretched("Shade", root->transform(), {0, 0}, {1, 1})->AddScript<Platform::Image>()->color =
        Color(0, 0, 0, 0.55f);

    // Children of the panel are placed in its own 820 by 640 units, so x = 410 is its middle. The
    // two buttons, 340 wide and centred on 220 and 600, leave 40 units between them.
    GameObject* panel = Placed("Panel", root->transform(), {kWidth / 2, 900}, {820, 640});
    auto* image = panel->AddScript<Platform::Image>();
    image->sprite = kPanelSprite;
    image->color = Color(0.16f, 0.18f, 0.25f, 1);
    Label(Placed("Title", panel->transform(), {410, 520}, {760, 100})->transform(), "Popup", 56);
    Label(Placed("Body", panel->transform(), {410, 380}, {760, 140})->transform(),
          "Another one opens above this one.", 32);

    // The page is under the shade now: the next popup opens from here.
    EntityButton("OpenAnother", panel->transform(), {220, 120}, {340, 130}, "Open another")
        ->AddScript<Korvan::UI::SpawnerButtonSerialized>()
        ->component.entityPrefab = PopupTemplate();

    // Not made with EntityButton, because the popup's closeButton takes a ButtonMono. This button
    // has no entity of its own.
    GameObject* close = Placed("Close", panel->transform(), {600, 120}, {340, 130});
    auto* closeImage = close->AddScript<Platform::Image>();
    closeImage->sprite = "rounded";
    closeImage->color = Color(0.85f, 0.3f, 0.3f, 1);
    auto* closeMono = close->AddScript<Korvan::UI::ButtonMono>();
    closeMono->buttons = {close->AddScript<Platform::Button>()};
    Label(close->transform(), "Close", 40);

    // The component needs the canvas, the raycaster and the close button of this very instance, so
    // it is filled in last, when all three exist.
    auto& popup = root->AddScript<Korvan::UI::PopupSerialized>()->component;
    popup.canvas = root->GetScript<Platform::Canvas>();
    popup.graphicRaycaster = root->GetScript<Platform::GraphicRaycaster>();
    popup.closeButton = closeMono;
    return root;
}

// MakePopup calls this function again for its inner button. The builder therefore must not run
// while the static is still being initialised, as entering that initialisation a second time is
// undefined behaviour.
const Platform::Template& PopupTemplate() {
    static const Platform::Template popup("ShowcasePopup", MakePopup);
    return popup;
}

const Platform::Template& CoinTemplate() {
    static const Platform::Template coin("ShowcaseCoin", [] {
        GameObject* go = GameObject::CreateUI("Coin");
        go->rectTransform()->SetSizeDelta({56, 56});
        // A darker rim keeps a coin visible where it crosses something gold.
        auto* rim = go->AddScript<Platform::Image>();
        rim->sprite = "circle";
        rim->color = Color(0.62f, 0.42f, 0.05f, 1);
        // Neither the rim nor the face takes taps, so coins flying across the page do not block
        // the buttons under them.
        rim->raycastTarget = false;
        // The face covers 0.14 to 0.86 of the coin, about 40 of its 56 units, which leaves a rim
        // of nearly 8 units all round.
        auto* face = Stretched("Face", go->transform(), {0.14f, 0.14f}, {0.86f, 0.86f})
                         ->AddScript<Platform::Image>();
        face->sprite = "circle";
        face->color = kGold;
        face->raycastTarget = false;
        go->AddScript<GameObjectEntity>();
        // Longer than the longest flight, so every coin has landed before it goes.
        go->AddScript<Korvan::Misc::DestroyLaterSerialized>()->component.lifeTime = 1.2f;
        return go;
    });
    return coin;
}

GameObject* StatefulButton(const std::string& name, Transform* parent, Vector2 centre,
                           const std::string& caption) {
    GameObject* go = EntityButton(name, parent, centre, {280, 130}, caption);
    go->AddScript<Korvan::UI::UIStateSerialized>();
    go->AddScript<Korvan::UI::ImageSerialized>()->component.image =
        go->GetScript<Platform::Image>();
    // Sprites and colours are parallel lists with one entry per look. The sprite is the same in
    // both, so only the colour changes, between the accent and the dim grey.
    auto& swapper = go->AddScript<Korvan::UI::ImageSpriteSwapperSerialized>()->component;
    swapper.sprites = {"rounded", "rounded"};
    swapper.colors = {kAccent, kDim};
    return go;
}

void BuildWidgetsPage(Transform* page, ShowcaseWidgets& controller) {
    Heading(page, "Popups", 1700);
    auto& spawner = EntityButton("OpenPopup", page, {kWidth / 2, 1600}, {600, 130}, "Open popup")
                        ->AddScript<Korvan::UI::SpawnerButtonSerialized>()
                        ->component;
    spawner.entityPrefab = PopupTemplate();

    Heading(page, "Selection group", 1460);
    // Gathered in the order the buttons are made, left to right, which becomes their order in the
    // selection group.
    std::vector<Platform::Ref<GameObjectEntity>> choices;
    const char* captions[] = {"Small", "Medium", "Large"};
    // The centres fall at x = 240, 540 and 840. Each button is 280 wide, so 20 units stay free
    // between neighbours.
    for (int i = 0; i < 3; ++i) {
        GameObject* choice = StatefulButton(std::string("Choice") + captions[i], page,
                                            {240.0f + 300.0f * i, 1360}, captions[i]);
        choices.push_back(choice->GetScript<GameObjectEntity>());
    }
    // After its buttons, so they are bound when it sets them all inactive.
    GameObject* group = GameObject::CreateUI("SelectionGroup", page);
    group->AddScript<GameObjectEntity>();
    group->AddScript<Korvan::UI::SelectionGroupSerialized>()->buttons = choices;
    group->AddScript<Korvan::UI::SelectionGroupInitializer>();

    Heading(page, "Bar", 1200);
    GameObject* track = Placed("BarTrack", page, {kWidth / 2, 1110}, {900, 44});
    auto* trackImage = track->AddScript<Platform::Image>();
    trackImage->sprite = "rounded";
    trackImage->color = kPanel;
    // The fill stretches over the whole track, and its fill amount rather than its width shows the
    // progress. It starts at 0, an empty bar.
    GameObject* bar = Stretched("Bar", track->transform(), {0, 0}, {1, 1});
    auto* fill = bar->AddScript<Platform::Image>();
    fill->type = Platform::Image::Type::Filled;
    fill->color = kAccent;
    fill->SetFillAmount(0);
    bar->AddScript<GameObjectEntity>();
    bar->AddScript<Korvan::UI::BarSerialized>()->component.fillSpeed = 0.5f;
    bar->AddScript<Korvan::UI::ImageSerialized>()->component.image = fill;
    // The points are children of the bar and are placed along it, so the bar's own rectangle is
    // given as their parent.
    auto* points = bar->AddScript<Korvan::UI::BarPointsSerialized>();
    points->component.pointParent = bar->rectTransform();
    // All three points start at the bar's left end, at half its height of 44. Start passes three
    // milestones to Init, one for each point, so the two counts have to be changed together.
    for (int i = 0; i < 3; ++i) {
        GameObject* point = Placed("BarPoint", bar->transform(), {0, 22}, {64, 64});
        point->AddScript<Platform::Image>()->sprite = "circle";
        point->AddScript<GameObjectEntity>();
        point->AddScript<Korvan::UI::UIStateSerialized>();
        point->AddScript<Korvan::UI::ImageSerialized>()->component.image =
            point->GetScript<Platform::Image>();
        auto& swapper = point->AddScript<Korvan::UI::ImageSpriteSwapperSerialized>()->component;
        swapper.sprites = {"circle", "circle"};
        swapper.colors = {kGold, kDim};
        // The order of this list matters: the milestones passed in Start rise from 0.25 to 0.75 in
        // the same sequence.
        points->points.push_back(point->GetScript<GameObjectEntity>());
    }
    // Kept as a reference to the entity's script, through which Start and RaiseBar reach the bar's
    // components once the entity is bound.
    controller.bar = bar->GetScript<GameObjectEntity>();
    controller.raiseBarButton =
        EntityButton("RaiseBar", page, {kWidth / 2, 980}, {600, 130}, "Raise the bar")
            ->GetScript<GameObjectEntity>();

    Heading(page, "Currency", 840);
    GameObject* counter = Placed("CoinCounter", page, {kWidth / 2, 740}, {520, 110});
    auto* counterImage = counter->AddScript<Platform::Image>();
    counterImage->sprite = "rounded";
    counterImage->color = kPanel;
    // Centred at 55, half the counter's height of 110, and near its left end. The coins also use
    // this icon as their target.
    GameObject* icon = Placed("CoinIcon", counter->transform(), {60, 55}, {72, 72});
    icon->AddScript<Platform::Image>()->sprite = "circle";
    icon->GetScript<Platform::Image>()->color = kGold;
    // Starts at "0". Update rewrites it each frame from the currency data, so text set anywhere
    // else would not last.
    controller.coinCounter = Label(counter->transform(), "0", 48);

    // The coin total lives on an object of its own with no place on the page. The controller adds
    // to it and the spawner below reads the same entity, which is how a tap leads to flying coins.
    GameObject* data = GameObject::Create("CoinData");
    data->AddScript<GameObjectEntity>();
    data->AddScript<Korvan::UI::CurrencyDataSerialized>();
    controller.coinData = data->GetScript<GameObjectEntity>();

    // The caption is built from kCoinsPerTap, the same constant Update adds, so the button cannot
    // promise another amount than it gives.
    GameObject* add =
        EntityButton("AddCoins", page, {kWidth / 2, 540}, {600, 130},
                     "+" + std::to_string(ShowcaseController::kCoinsPerTap) + " coins", kGold);
    // Label made the caption white, which is hard to read on gold. The text sits on a child
    // object, hence the search through the children.
    add->GetScriptInChildren<Platform::Text>()->color = kBackground;
    controller.addCoinsButton = add->GetScript<GameObjectEntity>();

    GameObject* coinSpawner = GameObject::Create("CoinSpawner");
    coinSpawner->AddScript<GameObjectEntity>();
    auto* coins = coinSpawner->AddScript<Korvan::UI::CurrencySpawnerSerialized>();
    // Must be the entity that Update adds coins to, so this line comes after coinData is set.
    coins->currencyDataEntity = controller.coinData;
    // The flight is described by rectangles already on the page: the coins start at the add button
    // and end at the counter's icon, with the page as their container. All of them have to exist
    // before this point.
    coins->component.container = page->gameObject()->rectTransform();
    coins->component.spawnPos = add->rectTransform();
    coins->component.targetPos = icon->rectTransform();
    coins->component.prefab = CoinTemplate();
    coins->component.currencyPerCurrencyParticle = ShowcaseController::kCoinsPerParticle;
}

void BuildListPage(Transform* page, ShowcaseWidgets& controller) {
    GameObject* view = Stretched("List", page, {0, 0}, {1, 1});
    // The list keeps 20 units clear of the tabs and of the title. On a 1920 unit page that takes
    // 180 off each end and leaves 1560 for the rows.
    view->rectTransform()->SetOffsetMin({40, kTabsHeight + 20});
    view->rectTransform()->SetOffsetMax({-40, -kTitleHeight - 20});
    view->AddScript<Platform::Image>()->color = kPanel;
    // Rows scrolled out of the list are clipped away and take no taps there.
    view->AddScript<Platform::RectMask>();
    auto* scroll = view->AddScript<Platform::ScrollRect>();
    // This list scrolls only up and down, while the pager around it scrolls only sideways, so the
    // two never move along the same axis.
    scroll->horizontal = false;
    GameObject* content = GameObject::CreateUI("Rows", view->transform());
    // Anchored to the top edge with the pivot at the top, so the content grows downward from there
    // as rows are added. Its width follows the view, and its height starts at 0.
    content->rectTransform()->SetAnchorMin({0, 1});
    content->rectTransform()->SetAnchorMax({1, 1});
    content->rectTransform()->SetPivot({0.5f, 1});
    content->rectTransform()->SetSizeDelta({0, 0});
    auto* layout = content->AddScript<Platform::VerticalLayoutGroup>();
    layout->spacing = 12;
    layout->padding = {20, 20, 20, 20};
    scroll->content = content->rectTransform();
    // Only wired up here. The rows come later, when the controller's Start calls Setup with
    // MakeRow.
    controller.list = view->AddScript<Korvan::UI::InfiniteScrollViewMono>();
    controller.list->scrollRect = scroll;
}

void BuildAdsPage(Transform* page, ShowcaseWidgets& controller) {
    Heading(page, "Ads", 1600);
    // The controller keeps only the entity of each ad button and polls it for clicks in ShowAds.
    // No callback is attached here.
    controller.interButton =
        EntityButton("ShowInter", page, {kWidth / 2, 1400}, {640, 140}, "Interstitial")
            ->GetScript<GameObjectEntity>();
    controller.rewardedButton =
        EntityButton("ShowRewarded", page, {kWidth / 2, 1200}, {640, 140}, "Rewarded ad")
            ->GetScript<GameObjectEntity>();
    controller.bannerButton =
        EntityButton("ToggleBanner", page, {kWidth / 2, 1000}, {640, 140}, "Banner on / off")
            ->GetScript<GameObjectEntity>();
    // Empty until ShowAds or one of its ad callbacks writes a result into it.
    controller.adStatus =
        Label(Placed("AdStatus", page, {kWidth / 2, 820}, {900, 100})->transform(), "", 36);
}

// The list's rows: a rounded strip with its number.
GameObject* MakeRow(int idx) {
    GameObject* row = GameObject::CreateUI("Row " + std::to_string(idx));
    // Only the height is set, and the width is left at 0, since a row is created without a parent
    // and does not know the list's width yet.
    row->rectTransform()->SetSizeDelta({0, 140});
    auto* image = row->AddScript<Platform::Image>();
    image->sprite = "rounded";
    // Even numbers get the accent colour and odd ones a grey blue, so neighbouring rows stay
    // distinct. The colour depends on the number alone, so a row made again looks the same.
    image->color = idx % 2 == 0 ? kAccent : Color(0.3f, 0.34f, 0.45f, 1);
    Label(row->transform(), "Item " + std::to_string(idx), 44);
    return row;
}

}  // namespace

void RegisterShowcaseScene() {
    // The app's content may have registered these already; registering twice only warns.
    if (Platform::Resources::Load(ServiceProviderTemplate().name()) == nullptr)
        Platform::Resources::Register(ServiceProviderTemplate());
    // The interstitial stands for the whole set: if it is not found, RegisterFakeAdPopups is
    // called for all the fake popups.
    if (Platform::Resources::Load(FakeInterAdPopupTemplate().name()) == nullptr)
        RegisterFakeAdPopups();
    // Defined before the scene can be built, because the popup's panel refers to this sprite by
    // name.
    Platform::SpriteShapes::Define(kPanelSprite, {Platform::SpriteShape::Rounded, 0.08f});
    Platform::SceneManager::RegisterScene(kShowcaseScene,
                                          [](const std::string&) { BuildShowcaseScene(); });
}

void BuildShowcaseScene() {
    // Filled in by the page builders as they create their objects, then copied into the controller
    // at the end. A widget left unset here stays null, and the controller checks for that before
    // using it.
    ShowcaseWidgets widgets;

    Platform::Canvas* pagesCanvas = PortraitCanvas("PagesCanvas", 0);
    GameObject* pagerObject = Stretched("Pager", pagesCanvas->transform(), {0, 0}, {1, 1});
    // The background is on the pager, not on the pages, so it stays in place while the pages slide
    // over it.
    pagerObject->AddScript<Platform::Image>()->color = kBackground;
    pagerObject->AddScript<Platform::RectMask>();
    auto* scroll = pagerObject->AddScript<Platform::ScrollRect>();
    scroll->vertical = false;
    GameObject* pagesObject = GameObject::CreateUI("Pages", pagerObject->transform());
    pagesObject->rectTransform()->SetAnchorMin({0, 0});
    // Both anchors lie on the left edge with the pivot there too, so the strip extends to the
    // right. Its width is 3 * 1080 = 3240 units, and its height follows the pager.
    pagesObject->rectTransform()->SetAnchorMax({0, 1});
    pagesObject->rectTransform()->SetPivot({0, 0.5f});
    pagesObject->rectTransform()->SetSizeDelta({kPageCount * kWidth, 0});
    scroll->content = pagesObject->rectTransform();
    auto* pager = pagerObject->AddScript<Korvan::UI::PagedScrollViewMono>();
    pager->canvas = pagesCanvas;
    pager->scrollRect = scroll;
    pagerObject->AddScript<GameObjectEntity>();
    pagerObject->AddScript<Korvan::UI::PagedScrollViewSerialized>();

    std::vector<Transform*> pages;
    const char* pageNames[kPageCount] = {"WidgetsPage", "ListPage", "AdsPage"};
    // Page i starts at x = i * 1080, so 0, 1080 and 2160. The pages keep a fixed height of 1920
    // and are centred vertically, so the positions inside them hold on any screen.
    for (int i = 0; i < kPageCount; ++i) {
        GameObject* page = GameObject::CreateUI(pageNames[i], pagesObject->transform());
        page->rectTransform()->SetAnchorMin({0, 0.5f});
        page->rectTransform()->SetAnchorMax({0, 0.5f});
        page->rectTransform()->SetPivot({0, 0.5f});
        page->rectTransform()->SetSizeDelta({kWidth, kHeight});
        page->rectTransform()->SetAnchoredPosition({i * kWidth, 0});
        // The position in this list is the page's index, and the tabs below use the same numbers.
        pager->pages.push_back(page->rectTransform());
        pages.push_back(page->transform());
    }

    // These indices have to match pageNames here and tabCaptions further down, or a tab would open
    // a page other than the one it names.
    BuildWidgetsPage(pages[0], widgets);
    BuildListPage(pages[1], widgets);
    BuildAdsPage(pages[2], widgets);

    // The title and the page tabs stay on top while the pages slide beneath them.
    Platform::Canvas* frame = PortraitCanvas("FrameCanvas", 1);
    GameObject* title = Stretched("Title", frame->transform(), {0, 1}, {1, 1});
    // Anchored to the top edge, with the lower side 160 units beneath it, which makes a strip of
    // fixed height across the full width. The tabs do the same from the bottom edge.
    title->rectTransform()->SetOffsetMin({0, -kTitleHeight});
    title->AddScript<Platform::Image>()->color = kPanel;
    Label(title->transform(), "UI Showcase", 60);
    GameObject* tabs = Stretched("Tabs", frame->transform(), {0, 0}, {1, 0});
    tabs->rectTransform()->SetOffsetMax({0, kTabsHeight});
    tabs->AddScript<Platform::Image>()->color = kPanel;
    const char* tabCaptions[kPageCount] = {"Widgets", "List", "Ads"};
    for (int i = 0; i < kPageCount; ++i) {
        // The tabs are centred in thirds of the width, at x = 180, 540 and 900. At 320 wide they
        // leave 40 units between neighbours.
        GameObject* tab = EntityButton(std::string("Tab") + tabCaptions[i], tabs->transform(),
                                       {kWidth / 6 + i * kWidth / 3, kTabsHeight / 2}, {320, 120},
                                       tabCaptions[i]);
        // Update reads this index from the clicked tab and passes it to the pager.
        tab->AddScript<Korvan::UI::PageButtonSerialized>()->component.pageIdx = i;
    }

    widgets.pager = pager;
    // Last, so it wakes after every widget it binds.
    GameObject::Create("ShowcaseController")->AddScript<ShowcaseController>()->widgets = widgets;
}

// OnDestroy has normally torn everything down by now. The call here covers a controller destroyed
// without it, and does nothing when the world is already gone.
ShowcaseController::~ShowcaseController() {
    TearDown();
}

void ShowcaseController::Awake() {
    // The world comes first because the system manager holds on to it. Game objects are then bound
    // to entities in it, which Start and Update rely on when they use the widgets' entities.
    world = std::make_unique<Korvan::Ecs::World>(kWorldCapacity);
    sm = std::make_unique<Korvan::Ecs::SystemManager>(*world);
    Korvan::Bridge::GameObjectEntityCreation::BindNewGameObjectsToEntities(*world);
    // Called after the binding, so the world is already in place when the services' objects are
    // created. ShowAds later asks for the ad service and copes with there being none.
    Korvan::Services::ServiceProvider::LoadServices();
}

void ShowcaseController::Start() {
    // Done in Start rather than Awake, so the setup runs once the entities are bound. The pager
    // opens on page 0 without an animation.
    if (widgets.pager) {
        widgets.pager->Setup();
        widgets.pager->SetPage(0, false);
    }
    if (widgets.list)
        widgets.list->Setup(
            {1, 20, 1000, Korvan::UI::InfiniteScrollViewSettings::Direction::TopToBottom, MakeRow,
             [](GameObject* row, int) { Platform::Object::Destroy(row); }});
    // The bar's components can be reached only through a living entity, so the reference and the
    // entity are both checked before the milestones are set at a quarter, half and three quarters.
    if (widgets.bar && widgets.bar->entity.IsAlive()) {
        const float milestones[] = {0.25f, 0.5f, 0.75f};
        widgets.bar->entity.GetComponent<Korvan::UI::BarPointsComp>().Init(milestones);
    }
}

void ShowcaseController::Update() {
    using Korvan::UI::ClickedComp;
    // Clicks arrive with the input, before any update: answered first, the bar and the coins
    // start moving in the frame of the tap.
    if (Clicked(widgets.raiseBarButton)) RaiseBar();
    // Adds to the total only. The text is left alone here, because it is taken from DisplayValue
    // further down.
    if (Clicked(widgets.addCoinsButton) && widgets.coinData)
        widgets.coinData->entity.GetComponent<Korvan::UI::CurrencyDataComp>().Update(kCoinsPerTap);
    ShowAds();
    // The query picks out page buttons that also carry ClickedComp, so in a frame without a tap on
    // a tab nothing is called.
    if (widgets.pager)
        world->Q().Include<ClickedComp>().For<Korvan::UI::PageButtonComp>(
            [this](Korvan::UI::PageButtonComp& tab) { widgets.pager->SetPage(tab.pageIdx, true); });

    // Runs after the click handling above, so a new bar target, coin amount or page is already in
    // place when the UI system does its work for this frame.
    sm->Get<Korvan::UI::UISystem>().Update();

    // The counter climbs as the coins land, not when they are earned.
    if (widgets.coinData && widgets.coinCounter)
        widgets.coinCounter->SetText(
            widgets.coinData->entity.GetComponent<Korvan::UI::CurrencyDataComp>()
                .DisplayValue()
                .str());

    // Comes after the UI system, so tweens that were started during this frame's update already
    // advance in it.
    sm->Get<Korvan::Tween::TweenSystem>().Update();
}

void ShowcaseController::LateUpdate() {
    // The UI system finishes its late work before the destroy system runs, so it does not meet
    // objects removed earlier in the same pass.
    sm->Get<Korvan::UI::UISystem>().LateUpdate();
    sm->Get<Korvan::Misc::DestroySystem>().LateUpdate();
}

void ShowcaseController::OnDestroy() {
    TearDown();
}

bool ShowcaseController::Clicked(const Platform::Ref<GameObjectEntity>& button) const {
    // The order of the tests matters: the reference first, then whether the entity is alive, and
    // only then its components. Asking does not clear the click, so the result stays the same for
    // several callers.
    return button && button->entity.IsAlive() &&
           button->entity.HasComponent<Korvan::UI::ClickedComp>();
}

void ShowcaseController::RaiseBar() {
    if (!widgets.bar || !widgets.bar->entity.IsAlive()) return;
    // The decision is made on the target, not on how far the bar has visibly filled. The sum is
    // capped at 1, so the tap that reaches the cap fills the bar and the next one empties it at
    // once.
    auto& comp = widgets.bar->entity.GetComponent<Korvan::UI::BarComp>();
    if (comp.targetFillAmount >= 1.0f)
        comp.SetImmediate(0);
    else
        comp.targetFillAmount = std::min(1.0f, comp.targetFillAmount + kBarStep);
}

void ShowcaseController::ShowAds() {
    Korvan::Services::AdService* ads = Korvan::Services::AdService::Instance();
    // All three clicks are read up front, so the usual frame without one ends at the next line.
    // With several in the same frame each is handled in turn, and the last message written stays.
    const bool inter = Clicked(widgets.interButton), rewarded = Clicked(widgets.rewardedButton),
               banner = Clicked(widgets.bannerButton);
    if (!inter && !rewarded && !banner) return;
    // The callbacks may come after this scene is gone.
    Platform::Ref<Platform::Text> status = widgets.adStatus;
    // The lambda holds its own copy of the Ref and not `this`, so it can be called after the
    // controller is destroyed. It writes only if the text still exists.
    auto say = [status](const std::string& text) {
        if (status) status->SetText(text);
    };
    // Tested after the click check, so the message appears only in answer to a tap and not in each
    // frame.
    if (ads == nullptr) {
        say("No ad service");
        return;
    }
    // The && calls ShowInter only when its button was clicked. A false result means no ad was
    // shown, so the status is written here rather than by the closing callback.
    if (inter && !ads->ShowInter([say] { say("Interstitial closed"); }))
        say("Interstitial not shown");
    // The callback gets whether the ad was watched: true gives "Reward granted", false gives "No
    // reward". An ad that could not be shown has a message of its own.
    if (rewarded &&
        !ads->ShowRewarded([say](bool watched) { say(watched ? "Reward granted" : "No reward"); }))
        say("Rewarded ad not shown");
    if (banner) {
        // The service is asked whether the banner is up, so the toggle needs no flag of its own
        // that could fall out of step with it.
        if (ads->ShowingBanner()) {
            ads->HideBanner();
            say("Banner hidden");
        } else {
            ads->ShowBanner();
            say("Banner shown");
        }
    }
}

void ShowcaseController::TearDown() {
    // The systems go first because they refer to the world. The binding then has to forget the
    // world while it still exists, and only after that is it freed. Both pointers are null
    // afterwards, so a second call changes nothing.
    sm.reset();
    if (world) Korvan::Bridge::GameObjectEntityCreation::ForgetWorld(*world);
    world.reset();
}

}  // namespace Game
