/*
 * Builds the league table's rows once, on the first enable, then keeps the screen current each
 * frame: the season countdown, the fading edge shades and the closing of the chest reward bubble.
 * LeagueController's leaderboard data is the shared source for rows, player name and place. Init
 * stores the player's row in playerRect and _heroAvatar, and scrolling, shade fading and name
 * editing do nothing without it. ScrollTo then stores the player's place, which decides the shade
 * that may fade. HeaderTutorTip is a separate component that opens a tip bubble on a button press,
 * or once by itself, and closes it on the next press.
 */
#include "game/progression/Leaderboard/LeaderBoard.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/io/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/UI/MainUI.h"
#include "game/campaign/GameController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/NumberFormattingUtils.h"
#include "game/progression/Leaderboard/LeagueController.h"

ENGINE_REGISTER_CLASS(LeaderBoard)
ENGINE_REGISTER_CLASS(HeaderTutorTip)

namespace {
// Null passes straight through, so nested calls can walk several levels and yield null at the
// first one missing. Only the upper bound is checked, so an index must not be negative.
engine::Transform* Child(engine::Transform* t, int index) {
    return t != nullptr && index < t->childCount() ? t->GetChild(index) : nullptr;
}
engine::Image* ImageOf(engine::Transform* t) {
    return t != nullptr ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
}
// Ids count from 1: id 1 gives list[0], and with five sprites id 5 gives list[4]. Id 0, a negative
// id or id 6 gives an empty Ref, which leaves the image without a sprite.
engine::Ref<engine::Sprite> Entry(const std::vector<engine::Ref<engine::Sprite>>& list, int id) {
    return id >= 1 && id <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(id - 1)]
                                                          : engine::Ref<engine::Sprite>{};
}
// A pointer-click handler on a row's element, added when the row is built.
void OnClick(engine::Transform* t, std::function<void()> fn) {
    // An existing trigger is reused, so listeners already on the element stay in place. The
    // transform must not be null; callers test it first.
    auto* trigger = t->gameObject()->GetComponent<engine::EventTrigger>();
    if (trigger == nullptr) trigger = t->gameObject()->AddComponent<engine::EventTrigger>();
    trigger->AddListener(engine::EventTriggerType::PointerClick,
                         [fn = std::move(fn)](engine::BaseEventData&) { fn(); });
}
// True only in the frame where the press begins, so holding a finger or button down does not count
// again.
bool PrimaryPointerDown() {
    return engine::Input::GetMouseButtonDown(0) ||
           (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began);
}
}  // namespace

void LeaderBoard::Settings::Bind(engine::ClassInfo<Settings>& c) {
    c.Field("chestImage", &Settings::chestImage);
    c.Field("chestScale", &Settings::chestScale);
}

// Hours are the whole total and do not roll over into days: 26 hours and 5 minutes reads "26h 5m".
// With under a minute left, both parts would be zero, so 30 seconds reads "0h 1m"; "Season end"
// appears only once nothing remains.
std::string LeaderBoard::TimerText(engine::TimeSpan remaining) {
    if (remaining.ticks <= 0) return "Season end";
    const int hours = static_cast<int>(remaining.ticks / engine::TimeSpan::TicksPerHour);
    int minutes = remaining.Minutes();
    if (hours == 0 && minutes == 0) minutes = 1;
    return "Season ends in: " + std::to_string(hours) + "h " + std::to_string(minutes) + "m";
}

// Keeps ASCII letters and digits only, so "A b-1" becomes "Ab1" and every byte of a multi-byte
// character is dropped. The cut to kNameLength comes after filtering, so dropped characters use up
// none of the length. Filtering a result again changes nothing, which EndEditPlayerName relies on
// when it compares.
std::string LeaderBoard::FilterName(std::string_view text) {
    std::string out;
    for (char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) out += c;
    if (out.size() > kNameLength) out.resize(kNameLength);
    return out;
}

// The place counts from 0. Rows between the first and the last five stop 160 units short, which
// leaves space above the player's row: in a roster of 20 that is places 1 to 14. The inner max
// handles content shorter than the viewport, where the target becomes 0, and keeps the upper bound
// from falling below the lower one, as std::clamp requires.
float LeaderBoard::ScrollTarget(int place, int rosterSize, float contentHeight, float viewportHeight) {
    float target = static_cast<float>(place) * kRowPitch;
    if (place > 0 && place < rosterSize - 5) target -= 160;
    return std::clamp(target, 0.0f, std::max(contentHeight - viewportHeight, 0.0f));
}

// The first enable builds the rows, and Init itself ends by scrolling, so that path returns early.
// Later enables reuse the rows and only scroll again and refresh the player's picture, because the
// chosen skin may have changed in between.
void LeaderBoard::OnEnable() {
    if (!_built) {
        _built = true;
        Init();
        LeagueController* league = LeagueController::Instance();
        if (league != nullptr && league->GetLeaderboardData() != nullptr && leagueLogo) {
            const int l = league->GetLeaderboardData()->league;
            if (l >= 0 && l < static_cast<int>(league->GetLeaguesList().size()))
                leagueLogo->sprite = league->GetLeaguesList()[static_cast<std::size_t>(l)].leagueImage;
        }
        return;
    }
    MoveToPlayer();
    CheckAvatar();
}

// In the last league of the list the top group is hidden and every row goes to the middle group.
// In other leagues the first itemsInTopGroup rows go to the top group: with a value of 3, indices
// 0 to 2.
engine::Transform* LeaderBoard::GetParentGroup(int index) {
    LeagueController* league = LeagueController::Instance();
    const bool top = league != nullptr && league->GetLeaderboardData() != nullptr &&
                     league->GetLeaderboardData()->league == static_cast<int>(league->GetLeaguesList().size()) - 1;
    if (top) {
        if (groupTop) groupTop->gameObject()->SetActive(false);
        return groupMiddle.get();
    }
    return index < itemsInTopGroup ? static_cast<engine::Transform*>(groupTop.get()) : groupMiddle.get();
}

void LeaderBoard::SetText(engine::Transform* textTransform, const std::string& text) {
    if (textTransform == nullptr) return;
    if (auto* t = textTransform->gameObject()->GetComponent<engine::Text>()) t->text = text;
}

void LeaderBoard::Init() {
    LeagueController* league = LeagueController::Instance();
    if (league == nullptr || league->GetLeaderboardData() == nullptr) {
        engine::Log::Warning("LeaderBoard: no league service");
        return;
    }
    league->GetPlayerPlaceInLegue();  // the roster in table order
    LeaderboardData& data = *league->GetLeaderboardData();
    // Cleared before the loop, so a roster without a main player leaves scrolling and name editing
    // inactive.
    playerRect = nullptr;
    const auto& leagues = league->GetLeaguesList();
    if (leagueName && data.league >= 0 && data.league < static_cast<int>(leagues.size())) {
        std::string name = leagues[static_cast<std::size_t>(data.league)].name;
        // The lambda takes unsigned char because std::toupper is undefined for negative char
        // values.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
        leagueName->text = name + " LEAGUE";
    }
    if (!userPrefab || !data.playersList) return;
    const bool highest = data.league == static_cast<int>(leagues.size()) - 1;
    const GameController* gc = GameController::gameController.get();
    // The index is the rank, so the roster must already be sorted here. It gives the printed
    // number (i + 1), the parent group, the chest and the place handed to the chest's click
    // handler.
    for (std::size_t i = 0; i < data.playersList->size(); ++i) {
        const PlayerInfo& p = (*data.playersList)[i];
        engine::GameObject* row = engine::Object::Instantiate(userPrefab.get(), GetParentGroup(static_cast<int>(i)));
        // Row elements are found by child position, so reordering the prefab's children breaks
        // this code: 0 holds the highlight, 1 the rank, 2 the avatar group, 3 the name, 4 the
        // score and 5 the chest. CheckAvatar and EndEditPlayerName use the same positions.
        engine::Transform* t = row->transform();
        engine::Transform* avatarGroup = Child(Child(t, 2), 1);
        if (engine::Image* avatar = ImageOf(Child(avatarGroup, 1))) avatar->sprite = Entry(avatars, p.avatarID);
        if (p.isMainPlayer) {
            _heroAvatar = row;
            if (engine::Image* highlight = ImageOf(Child(Child(t, 0), 0))) highlight->color = {1, 1, 1, 1};
            // The player's picture follows the skin in the save and replaces the avatarID sprite
            // set above, which stays only when there is no controller.
            if (engine::Image* avatar = ImageOf(Child(avatarGroup, 1)); avatar && gc)
                avatar->sprite = Entry(avatars, gc->GetSave().currSkinPers);
        }
        if (engine::Image* back = ImageOf(Child(avatarGroup, 0))) back->sprite = Entry(avatarsBack, p.backID);
        SetText(Child(t, 1), std::to_string(i + 1));
        // The player's name comes from data.playerName, the field that EndEditPlayerName writes,
        // and not from the roster entry.
        SetText(Child(t, 3), p.isMainPlayer ? data.playerName.value_or("") : p.name.value_or(""));
        SetText(Child(Child(t, 4), 1), NumberFormattingUtils::FormatToRoundString(p.score));
        // First place takes settings[0], second and third take settings[1], all others
        // settings[2]. If the settings list is shorter, the image keeps the prefab's sprite.
        const std::size_t chest = i == 0 ? 0 : i <= 2 ? 1 : 2;
        if (engine::Image* image = ImageOf(Child(t, 5)); image && chest < settings.size())
            image->sprite = settings[chest].chestImage;
        // The click handlers hold Refs and test them, so a click that arrives after the board is
        // gone does nothing.
        engine::Ref<LeaderBoard> self(this);
        if (engine::Transform* chestObject = Child(t, 5)) {
            engine::Ref<engine::Image> chestImage(ImageOf(chestObject));
            const int place = static_cast<int>(i);
            OnClick(chestObject, [self, chestImage, place] {
                if (self) self->OnChestClick(chestImage.get(), place);
            });
        }
        if (p.isMainPlayer) {
            playerRect = dynamic_cast<engine::RectTransform*>(t);
            if (engine::Transform* name = Child(t, 3))
                OnClick(name, [self] {
                    if (self) self->EditNameClick();
                });
        }
        // Rows join the top group one at a time, so groupTopBottom is sent to the last index again
        // after each one to stay below them.
        if (!highest && groupTop && groupTopBottom) groupTopBottom->SetSiblingIndex(groupTop->childCount() - 1);
    }
    MoveToPlayer();
}

void LeaderBoard::MoveToPlayer() {
    if (!playerRect) return;
    StartCoroutine(ScrollTo());
}

engine::Routine LeaderBoard::ScrollTo() {
    // Place and heights are read after this wait, not when the scroll is requested, so the target
    // is computed from the values current by then.
    co_await engine::WaitForSeconds(0.2f);
    LeagueController* league = LeagueController::Instance();
    if (league == nullptr || league->GetLeaderboardData() == nullptr) co_return;
    const int p = league->GetPlayerPlaceInLegue();
    playerPosInLeague = p;
    if (!scrollRect || !scrollRect->content) co_return;
    // Without an assigned viewport, the scroll view's own rectangle serves as the visible area.
    engine::RectTransform* viewport = scrollRect->viewport
                                          ? scrollRect->viewport.get()
                                          : dynamic_cast<engine::RectTransform*>(scrollRect->transform());
    const float hv = viewport != nullptr ? viewport->rect().height : 0;
    const float hc = scrollRect->content->rect().height;
    const int size = static_cast<int>(league->GetLeaderboardData()->playersList->size());
    engine::RectTransform* content = scrollRect->content.get();
    // Ends a scroll still running, so two tweens do not both write the content's position.
    engine::Tweens::Kill(content);
    engine::Tweens::AnchorPos(content, {0, ScrollTarget(p, size, hc, hv)}, animTime)->SetEase(engine::Ease::OutQuad);
}

void LeaderBoard::CheckAvatar() {
    const GameController* gc = GameController::gameController.get();
    if (!_heroAvatar || gc == nullptr) return;
    if (engine::Image* avatar = ImageOf(Child(Child(Child(_heroAvatar->transform(), 2), 1), 1)))
        avatar->sprite = Entry(avatars, gc->GetSave().currSkinPers);
}

void LeaderBoard::Update() {
    UpdateTimer();
    // The bubble opens on a pointer click, which comes at release, so the press that opened it is
    // already over and only the next one closes it.
    if (isRewardOpen && PrimaryPointerDown()) {
        isRewardOpen = false;
        if (rewardPopUp) rewardPopUp->gameObject()->SetActive(false);
    }
    UpdateShades(engine::Time::deltaTime());
}

// Alpha moves by 2 per second, a full fade in half a second, and heights are fractions of the
// screen. With shadeY 0.9, from -0.07 and to 0.03, the band is 0.83 to 0.93: a row at 0.88 is
// inside, so a dt of 0.1 takes alpha from 1 to 0.8. Outside the band it climbs back.
float LeaderBoard::ShadeAlpha(float alpha, float playerY, float shadeY, float from, float to, float dt) {
    const bool under = shadeY + from < playerY && playerY < shadeY + to;
    return std::clamp(alpha + (under ? -2 : 2) * dt, 0.0f, 1.0f);
}

// Only a player in first or last place affects a shade; for any other place the shades keep their
// alpha. In a roster of one, place 0 is also the last and the top shade is chosen.
void LeaderBoard::UpdateShades(float dt) {
    LeagueController* league = LeagueController::Instance();
    if (!playerRect || playerPosInLeague == -1 || league == nullptr || league->GetLeaderboardData() == nullptr ||
        !league->GetLeaderboardData()->playersList)
        return;
    const int last = static_cast<int>(league->GetLeaderboardData()->playersList->size()) - 1;
    // The first row gives way under the top shade, the last under the bottom one.
    std::size_t shade;
    float from, to;
    if (playerPosInLeague == 0) {
        shade = 0, from = -0.07f, to = 0.03f;
    } else if (playerPosInLeague == last) {
        shade = 1, from = -0.01f, to = 0.10f;
    } else {
        return;
    }
    if (shade >= shadows.size() || !shadows[shade]) return;
    // Dividing by the height makes the band limits independent of resolution, and the minimum of 1
    // prevents division by zero.
    const float height = static_cast<float>(std::max(engine::Screen::height(), 1));
    const float yp = engine::RectTransformUtility::WorldToScreenPoint(playerRect->position()).y / height;
    const float ys =
        engine::RectTransformUtility::WorldToScreenPoint(shadows[shade]->transform()->position()).y / height;
    engine::Color c = shadows[shade]->color;
    c.a = ShadeAlpha(c.a, yp, ys, from, to, dt);
    shadows[shade]->color = c;
}

// Does its work about once a second: frames add up their time until the sum exceeds 1, and the
// following frame refreshes the text and restarts the sum.
void LeaderBoard::UpdateTimer() {
    if (lastTimerUpdate <= 1) {
        lastTimerUpdate += engine::Time::deltaTime();
        return;
    }
    lastTimerUpdate = 0;
    LeagueController* league = LeagueController::Instance();
    if (league == nullptr || league->GetLeaderboardData() == nullptr) return;
    const engine::TimeSpan remaining = league->GetSeasonEndTime() - engine::DateTime::Now();
    if (seasonTimer) seasonTimer->text = TimerText(remaining);
    if (remaining.ticks > 0) return;
    // Deactivating the object also stops its Update, so an ended season is handled once per
    // opening. The pop-up follows only if no other window is queued.
    gameObject()->SetActive(false);
    GameController* gc = GameController::gameController.get();
    if (gc != nullptr && gc->AnyWindowsIsOpenQueue.empty())
        if (MainUI* main = EntitiesLocator::Instance()->mainUI.get()) main->OpenLeaderBoardPopUp();
}

void LeaderBoard::OnChestClick(engine::Image* chest, int place) {
    LeagueController* league = LeagueController::Instance();
    if (!rewardPopUp || league == nullptr) return;
    isRewardOpen = true;
    rewardPopUp->gameObject()->SetActive(true);
    rewardPopUp->setLocalScale(engine::Vector3::zero());
    // Stops the pop animation of an earlier chest click, so that only the new tween drives the
    // scale up from zero.
    engine::Tweens::Kill(rewardPopUp.get());
    engine::Tweens::Scale(rewardPopUp.get(), 1.0f, 0.2f)->SetEase(engine::Ease::OutElastic, 0.8f, 0.1f);
    // The bubble stands on the chest: the chest's centre, through the screen, in the bubble's parent.
    if (auto* chestRect = chest != nullptr ? dynamic_cast<engine::RectTransform*>(chest->transform()) : nullptr)
        if (auto* parent = dynamic_cast<engine::RectTransform*>(rewardPopUp->parent())) {
            // Corners 0 and 2 are diagonal opposites, so their average is the centre: (0, 0) and
            // (100, 60) give (50, 30). If the conversion below fails, the bubble keeps its
            // previous position.
            const auto corners = chestRect->GetWorldCorners();
            const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
            engine::Vector2 local;
            if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                    *parent, engine::RectTransformUtility::WorldToScreenPoint(centre), local))
                rewardPopUp->setAnchoredPosition(local);
        }
    engine::Transform* money = Child(rewardPopUp.get(), 1);
    engine::Transform* gold = Child(rewardPopUp.get(), 2);
    // Both blocks are hidden first, so a reward shown for the previous chest cannot linger. Each
    // item then shows its own block, and every type other than gold uses the money block.
    if (money) money->gameObject()->SetActive(false);
    if (gold) gold->gameObject()->SetActive(false);
    for (const RewardItem& item : league->GetRewardForPlace(place).rewardItems) {
        engine::Transform* block = item.rewardType == RewardTypes::gold ? gold : money;
        if (block == nullptr) continue;
        block->gameObject()->SetActive(true);
        SetText(Child(block, 1), std::to_string(item.amount));
    }
}

// Ignored while the list is still moving, so a tap on a gliding table does not open the editor.
// The input field is moved under the player's row and therefore scrolls with it.
void LeaderBoard::EditNameClick() {
    if (!nameInputField || !playerRect) return;
    if (scrollRect && (scrollRect->velocity.x != 0 || scrollRect->velocity.y != 0)) return;
    LeagueController* league = LeagueController::Instance();
    nameInputField->gameObject()->SetActive(true);
    nameInputField->transform()->SetParent(playerRect.get(), false);
    nameInputField->setText(
        league && league->GetLeaderboardData() ? league->GetLeaderboardData()->playerName.value_or("") : std::string());
    nameInputField->ActivateInputField();
}

// Text is written back only when filtering changed it. Should setText raise a change event that
// leads here again, the second pass finds nothing to change and stops.
void LeaderBoard::ValidateInputName() {
    if (!nameInputField) return;
    const std::string filtered = FilterName(nameInputField->text());
    if (filtered != nameInputField->text()) nameInputField->setText(filtered);
}

// The field is hidden whatever the outcome. Text that the filter would alter is discarded, not
// corrected: "Ann_1" leaves the old name in place, as does an empty field.
void LeaderBoard::EndEditPlayerName() {
    if (!nameInputField) return;
    nameInputField->gameObject()->SetActive(false);
    const std::string text = nameInputField->text();
    const std::string filtered = FilterName(text);
    if (text != filtered || filtered.empty()) return;
    LeagueController* league = LeagueController::Instance();
    if (league == nullptr || league->GetLeaderboardData() == nullptr) return;
    // The label is updated directly because the rows are not rebuilt when the board is enabled
    // again.
    if (playerRect) SetText(Child(playerRect.get(), 3), filtered);
    league->GetLeaderboardData()->playerName = filtered;
    league->SaveLeaderboardData();
}

void LeaderBoard::Bind(engine::ClassInfo<LeaderBoard>& c) {
    c.Field("itemsInTopGroup", &LeaderBoard::itemsInTopGroup);
    c.Field("animTime", &LeaderBoard::animTime);
    c.Field("groupTop", &LeaderBoard::groupTop);
    c.Field("groupTopBottom", &LeaderBoard::groupTopBottom);
    c.Field("groupMiddle", &LeaderBoard::groupMiddle);
    c.Field("userPrefab", &LeaderBoard::userPrefab);
    c.Field("scrollRect", &LeaderBoard::scrollRect);
    c.Field("seasonTimer", &LeaderBoard::seasonTimer);
    c.Field("rewardPopUp", &LeaderBoard::rewardPopUp);
    c.Field("backButton", &LeaderBoard::backButton);
    c.Field("leagueLogo", &LeaderBoard::leagueLogo);
    c.Field("leagueName", &LeaderBoard::leagueName);
    c.Field("avatars", &LeaderBoard::avatars);
    c.Field("avatarsBack", &LeaderBoard::avatarsBack);
    c.Field("shadows", &LeaderBoard::shadows);
    c.Field("nameInputField", &LeaderBoard::nameInputField);
    c.Field("settings", &LeaderBoard::settings);
    c.Method("EditNameClick", &LeaderBoard::EditNameClick);
    c.Method("ValidateInputName", &LeaderBoard::ValidateInputName);
    c.Method("EndEditPlayerName", &LeaderBoard::EndEditPlayerName);
    c.Method("MoveToPlayer", &LeaderBoard::MoveToPlayer);
}

// ----- the header tip -----

void HeaderTutorTip::Start() { StartCoroutine(Run()); }

// The button listener is added before the key is checked, so the button keeps working once the tip
// has been shown; the key only suppresses the automatic opening.
engine::Routine HeaderTutorTip::Run() {
    if (tip) tip->SetActive(false);
    engine::Ref<HeaderTutorTip> self(this);
    if (button)
        button->onClick.AddListener([self] {
            if (self) self->SetTipActive(true);
        });
    if (engine::io::Prefs::HasKey(kShownKey)) co_return;
    co_await engine::WaitForSeconds(1.3f);
    // Written after the wait, so if the wait never finishes the tip still counts as unseen and
    // opens by itself another time.
    engine::io::Prefs::SetInt(kShownKey, 1);
    SetTipActive(true);
}

// Requests made while the bubble is animating are dropped, and so are those asking for the state
// it is already in.
void HeaderTutorTip::SetTipActive(bool v) {
    if (!tip) return;
    engine::Transform* t = tip->transform();
    if (engine::Tweens::IsTweening(t)) return;
    engine::Ref<HeaderTutorTip> self(this);
    if (v && !tip->activeSelf()) {
        // Scaled to zero before activation, so the bubble is never drawn at full size ahead of its
        // animation.
        t->setLocalScale(engine::Vector3::zero());
        tip->SetActive(true);
        auto sequence = engine::Tweens::NewSequence();
        // Makes the bubble's transform the sequence's target, so the IsTweening test above also
        // covers the opening. With a text present the opening lasts 0.48 seconds: the scale ends
        // at 0.28, while the punch starts at 0.23 and runs for 0.25.
        sequence->SetTarget(t);
        sequence->Append(engine::Tweens::Scale(t, 1.0f, 0.28f));
        if (auto* text = tip->GetComponentInChildren<engine::Text>())
            sequence->Join(engine::Tweens::PunchScale(text->transform(), engine::Vector3::one() * 0.09f, 0.25f, 10, 1)
                               ->SetDelay(0.23f));
        // The watcher starts once the tip stands: the press that opened it does not close it.
        sequence->OnComplete([self] {
            if (self) self->_watching = true;
        });
    } else if (!v && tip->activeSelf()) {
        // Cleared at once, not when the shrink ends, so presses during the closing animation are
        // ignored. The bubble is deactivated only after it has shrunk.
        _watching = false;
        engine::Ref<engine::GameObject> bubble = tip;
        engine::Tweens::Scale(t, 0.0f, 0.2f)->OnComplete([bubble] {
            if (bubble) bubble->SetActive(false);
        });
    }
}

void HeaderTutorTip::Update() {
    if (_watching && PrimaryPointerDown()) SetTipActive(false);
}

void HeaderTutorTip::Bind(engine::ClassInfo<HeaderTutorTip>& c) {
    c.Field("button", &HeaderTutorTip::button);
    c.Field("tip", &HeaderTutorTip::tip);
    c.Method("SetTipActive", &HeaderTutorTip::SetTipActive);
}
