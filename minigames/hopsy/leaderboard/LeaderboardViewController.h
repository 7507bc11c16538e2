#pragma once
// The leaderboard panel over the home screen. Shown, it checks the connection: without one it
// shows the no-connection view; with one, the list when a user name is stored, else the name
// view. Confirming a name checks it against the name rule and the board, stores it, publishes the
// saved level and fills the list: one row every 0.05 s, up to the manager's maxUser, the user's
// own entry repeated on the local-user line.
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "minigames/hopsy/leaderboard/LeaderboardItemController.h"
#include "minigames/hopsy/leaderboard/PlayerLeaderboardData.h"
#include "minigames/hopsy/views/ViewController.h"

namespace Tidewell {

class LeaderboardManager;

class LeaderboardViewController : public ViewController {
    PAW_COMPONENT(LeaderboardViewController)
    static constexpr const char* kUsernameExists = "The Username Already Exists !";
    static constexpr const char* kChooseAnother = "Please Choose A Different Username !";
    static constexpr float kRowInterval = 0.05f;

    eng::Ref<eng::GameObject> noInternetConectionView;
    eng::Ref<eng::GameObject> setUsernameView;
    eng::Ref<eng::InputField> usernameInputField;
    eng::Ref<eng::Text> errorTxt;
    eng::Ref<eng::GameObject> leaderboardView;
    eng::Ref<eng::Text> localUsernameTxt;
    eng::Ref<eng::Text> localLevelTxt;
    eng::Ref<eng::Transform> contentTrans;
    eng::Ref<LeaderboardItemController> leaderboardItemControlPrefab;
    std::vector<eng::Ref<LeaderboardItemController>> listLeaderboardItemControl;

    void VisitFields(eng::FieldVisitor& f) override;

    void ConfirmBtn();
    void CloseBtn();
    void CreateItemsAndSetLocalUser();

protected:
    void OnShow() override;

private:
    static LeaderboardManager* Manager();
    void OnConnection(bool connected);
    void OnNameChecked(const std::string& name, bool exists);
    void ShowError(const std::string& text);
    eng::Co CRCreateItems(std::vector<PlayerLeaderboardData> entries);
    LeaderboardItemController* TakeRow();

    bool m_checkingName = false;  // a confirmed name waits for the board's answer
};

}  // namespace Tidewell
