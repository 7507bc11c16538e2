#include "minigames/hopsy/leaderboard/LeaderboardViewController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "minigames/hopsy/leaderboard/LeaderboardManager.h"
#include "minigames/hopsy/leaderboard/LeaderboardNameRule.h"
#include "minigames/hopsy/services/ServicesManager.h"
#include "minigames/hopsy/services/StoredKeys.h"
#include "minigames/hopsy/views/ViewManager.h"

namespace Tidewell {

namespace {

void SetShown(const eng::Ref<eng::GameObject>& view, bool shown) {
    if (view) view->SetActive(shown);
}

}  // namespace

void LeaderboardViewController::VisitFields(eng::FieldVisitor& f) {
    f("noInternetConectionView", noInternetConectionView);
    f("setUsernameView", setUsernameView);
    f("usernameInputField", usernameInputField);
    f("errorTxt", errorTxt);
    f("leaderboardView", leaderboardView);
    f("localUsernameTxt", localUsernameTxt);
    f("localLevelTxt", localLevelTxt);
    f("contentTrans", contentTrans);
    f("leaderboardItemControlPrefab", leaderboardItemControlPrefab);
    f("listLeaderboardItemControl", listLeaderboardItemControl);
}

LeaderboardManager* LeaderboardViewController::Manager() {
    return ServicesManager::Instance ? ServicesManager::Instance->LeaderboardManager() : nullptr;
}

void LeaderboardViewController::OnShow() {
    m_checkingName = false;
    if (errorTxt) errorTxt->gameObject().SetActive(false);
    LeaderboardManager* manager = Manager();
    if (!manager) {
        OnConnection(false);
        return;
    }
    eng::Ref<LeaderboardViewController> self(this);
    manager->CheckConnectedInternet([self](bool connected) {
        if (self) self->OnConnection(connected);
    });
}

void LeaderboardViewController::OnConnection(bool connected) {
    if (!connected) {
        SetShown(noInternetConectionView, true);
        return;
    }
    SetShown(noInternetConectionView, false);
    bool named = LeaderboardManager::IsSetUsername();
    SetShown(setUsernameView, !named);
    SetShown(leaderboardView, named);
    if (named) CreateItemsAndSetLocalUser();
}

void LeaderboardViewController::ShowError(const std::string& text) {
    if (!errorTxt) return;
    errorTxt->text = text;
    errorTxt->gameObject().SetActive(true);
}

void LeaderboardViewController::ConfirmBtn() {
    ViewManager::PlayClickButtonSound();
    // A second press while the board is asked would store and publish the name twice.
    if (m_checkingName) return;
    std::string typed = usernameInputField ? usernameInputField->text() : std::string();
    // Trimmed before the rule looks at it, so " A" is the one-letter name it is.
    auto name = LeaderboardNameRule::Accept(typed);
    if (!name) {
        ShowError(kChooseAnother);
        return;
    }
    if (usernameInputField) usernameInputField->text(*name);
    LeaderboardManager* manager = Manager();
    if (!manager) return;
    m_checkingName = true;
    eng::Ref<LeaderboardViewController> self(this);
    manager->CheckUsernameExists(*name, [self, chosen = *name](bool exists) {
        if (self) self->OnNameChecked(chosen, exists);
    });
}

void LeaderboardViewController::OnNameChecked(const std::string& name, bool exists) {
    m_checkingName = false;
    if (exists) {
        ShowError(kUsernameExists);
        return;
    }
    if (errorTxt) errorTxt->gameObject().SetActive(false);
    SetShown(setUsernameView, false);
    eng::PlayerPrefs::SetString(StoredKeys::SAVED_USER_NAME_PPK, name);
    eng::Log::Info("Leaderboard: the user name is " + name);
    if (LeaderboardManager* manager = Manager()) {
        eng::Ref<LeaderboardViewController> self(this);
        // The list is filled once the board has the entry, so that it shows among the rows.
        manager->SetPlayerLeaderboardData([self](bool stored, const std::string& reason) {
            if (!self) return;
            if (!stored) self->ShowError("The leaderboard did not take your entry: " + reason);
            SetShown(self->leaderboardView, true);
            self->CreateItemsAndSetLocalUser();
        });
    }
}

void LeaderboardViewController::CloseBtn() {
    ViewManager::PlayClickButtonSound();
    StopAllCoroutines();
    gameObject().SetActive(false);
}

void LeaderboardViewController::CreateItemsAndSetLocalUser() {
    for (auto& row : listLeaderboardItemControl)
        if (row) row->gameObject().SetActive(false);
    LeaderboardManager* manager = Manager();
    if (!manager) return;
    eng::Ref<LeaderboardViewController> self(this);
    manager->GetPlayerLeaderboardData([self](std::vector<PlayerLeaderboardData> entries) {
        if (self && self->gameObject().activeInHierarchy()) self->StartCoroutine(self->CRCreateItems(std::move(entries)));
    });
}

eng::Co LeaderboardViewController::CRCreateItems(std::vector<PlayerLeaderboardData> entries) {
    LeaderboardManager* manager = Manager();
    int maxUser = manager ? manager->MaxUser() : -1;
    size_t count = entries.size();
    if (maxUser != -1 && maxUser < static_cast<int64_t>(count)) count = static_cast<size_t>(std::max(0, maxUser));
    const std::string user = eng::PlayerPrefs::GetString(StoredKeys::SAVED_USER_NAME_PPK, "");
    // A line left from an earlier showing would name a rank the user may no longer hold.
    if (localUsernameTxt) localUsernameTxt->text.clear();
    if (localLevelTxt) localLevelTxt->text.clear();
    for (size_t i = 0; i < count; ++i) {
        LeaderboardItemController* row = TakeRow();
        if (!row) co_return;
        int rank = static_cast<int>(i) + 1;
        row->SetUp(rank, entries[i]);
        if (!user.empty() && entries[i].Name() == user) {
            if (localUsernameTxt) localUsernameTxt->text = LeaderboardItemController::RankText(rank, entries[i].Name());
            if (localLevelTxt) localLevelTxt->text = LeaderboardItemController::LevelText(entries[i].Level());
        }
        co_await eng::Wait::Seconds(kRowInterval);
    }
}

LeaderboardItemController* LeaderboardViewController::TakeRow() {
    for (auto& row : listLeaderboardItemControl) {
        if (row && !row->gameObject().activeSelf()) {
            row->gameObject().SetActive(true);
            return row.get();
        }
    }
    if (!leaderboardItemControlPrefab || !contentTrans) return nullptr;
    LeaderboardItemController* row = eng::Instantiate(*leaderboardItemControlPrefab, contentTrans.get());
    if (!row) return nullptr;
    // Each row its own name, so that a path in the scene tree names one row.
    row->gameObject().name("Row" + std::to_string(listLeaderboardItemControl.size() + 1));
    row->gameObject().SetActive(true);
    listLeaderboardItemControl.emplace_back(row);
    return row;
}

}  // namespace Tidewell
