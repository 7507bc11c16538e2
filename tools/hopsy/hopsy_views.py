"""The hopping game's panels, on one canvas (laid out to a height of 800 units, so that every screen
shape shows the same layout top to bottom and the 3D scene behind keeps its place) that every scene of the game carries: home (with the
daily reward and leaderboard panels), loading, in-game (playing, revive, end of game)
and characters. Positions are in units of a 480 x 800 layout; elements that slide or grow in are
written where they stand while hidden, so that their first showing animates them.
"""
from hopsy_leaderboard import leaderboard
from hopsy_parts import (BLUE, CREAM, DAILY_COINS, GOLD, GREEN, GREY, INK, NAVY, ORANGE, PINK, PURPLE, RED,
                         SHADOW, UI, WHITE, button, canvas, coins_badge, image, rect, round_button, stretch, text, ui)

ROOT = "HopsyViews"
HOME = ROOT + "/Home"
AREA = HOME + "/SafeArea"
SIDES = HOME + "/Sides"
LOADING = ROOT + "/Loading"
INGAME = ROOT + "/Ingame"
CHARACTER = ROOT + "/Character"
DAILY = HOME + "/DailyReward"
PLAYING = INGAME + "/Playing"
REVIVE = INGAME + "/Revive"
END = INGAME + "/EndGame"

BOTTOM = (0.5, 0)
TOP = (0.5, 1)
ROW_HIDDEN = -200
ROW_X = [-126, -42, 42, 126]  # 72-unit buttons: the row fits a 9:21 phone


def call(panel, component, method):
    return f"{panel}:{component}.{method}"


def top_bar(name, hidden_y, children):
    """A band along the top. Its colour runs on past the bar's sides and top, so that a bar kept
    inside the safe area still fills the screen's edge beside a notch."""
    band = rect((0, 0), (0, 150), (1200, 300), anchor_max=(1, 1))
    return ui(name, [rect((0, 1), (0, hidden_y), (0, 84), pivot=(0.5, 1), anchor_max=(1, 1))],
              [image("Band", band, [0.08, 0.12, 0.30, 0.35])] + children)


def safe_area(name, children, mask=False):
    """A full-screen container cut down to the screen's safe area and lifted above the bottom
    banner; with mask, what lies outside it (an element slid away) is not drawn."""
    components = [stretch(), {"type": "Tidewell.SafeAreaFrame", "keepAboveBanner": True}]
    if mask:
        components.append({"type": "RectMask2D"})
    return ui(name, components, children)


# ---- home ---------------------------------------------------------------------------------------

def side_column(name, side, y, children):
    """An element at the left (side -1) or right (1) edge, out of view at x = -150 / 150."""
    anchor = (0, 0.5) if side < 0 else (1, 0.5)
    pivot = (0, 0.5) if side < 0 else (1, 0.5)
    return ui(name, [rect(anchor, (150 * side, y), (100, 80), pivot)], children)


def side_button(name, side, colour, icon, calls, active=True):
    x = 52 if side < 0 else -52
    return round_button(name, (0 if side < 0 else 1, 0.5), (x, 0), colour, icon, calls, size=66, active=active)


def daily_slot(i):
    col, row = i % 3, i // 3
    name = f"Day{i + 1}"
    slot = f"{DAILY}/Panel/Days/{name}"
    return ui(name, [rect((0.5, 1), (-128 + 128 * col, -84 - 92 * row), (118, 84), pivot=(0.5, 1)),
                     {"type": "Image", "color": CREAM, "sprite": UI + "card.png", "raycastTarget": False},
                     {"type": "DailyRewardItemController", "rewardDayTxt": f"{slot}/DayText",
                      "rewardedCoinTxt": f"{slot}/CoinText", "claimedPanel": f"{slot}/Claimed", "dayItem": i}], [
        text("DayText", rect((0.5, 1), (0, -14), (110, 24)), "DAY %d" % (i + 1), 18, INK, shadow=False),
        image("Coin", rect((0.5, 0.5), (-26, -10), (28, 28)), WHITE, "coin"),
        text("CoinText", rect((0.5, 0.5), (14, -10), (60, 28)), str(DAILY_COINS[i]), 22, INK, align=3, shadow=False),
        image("Claimed", stretch(), [0.18, 0.70, 0.32, 0.85], "card", active=False, children=[
            image("Check", rect((0.5, 0.5), (0, 0), (46, 46)), WHITE, "icon_check")])])


def daily_reward():
    panel = image("Panel", rect((0.5, 0.5), (700, 20), (420, 540)), [0.16, 0.24, 0.52, 1], "panel", raycast=True,
                  children=[
                      text("Title", rect(TOP, (0, -40), (380, 44)), "DAILY REWARD", 32),
                      ui("Days", [stretch()], [daily_slot(i) for i in range(9)]),
                      text("NextLabel", rect(BOTTOM, (-100, 150), (160, 30)), "NEXT REWARD", 18, align=4),
                      image("NextCoin", rect(BOTTOM, (-136, 118), (30, 30)), WHITE, "coin"),
                      text("NextCoins", rect(BOTTOM, (-80, 118), (80, 32)), "0", 26, align=3),
                      button("ClaimButton", rect(BOTTOM, (84, 130), (170, 62)), GREEN,
                             [call(DAILY, "DailyRewardViewController", "ClaimBtn")], "CLAIM", font=26,
                             label_name="ClaimText"),
                      button("FreeCoinsButton", rect(BOTTOM, (0, 50), (250, 54)), ORANGE,
                             [call(DAILY, "DailyRewardViewController", "FreeCoinsBtn")], "FREE COINS", icon="video",
                             font=21, active=False),
                      round_button("CloseButton", (1, 1), (-8, -8), RED, "close",
                                   [call(DAILY, "DailyRewardViewController", "CloseBtn")], size=52, pivot=(1, 1))])
    return ui("DailyReward", [stretch(), {
        "type": "DailyRewardViewController", "dailyRewardPanelTrans": f"{DAILY}/Panel", "blackPanel": f"{DAILY}/Dim",
        "nextRewardCoinTxt": f"{DAILY}/Panel/NextCoins", "claimBtn": f"{DAILY}/Panel/ClaimButton",
        "claimTxt": f"{DAILY}/Panel/ClaimButton/ClaimText", "freeCoinsBtn": f"{DAILY}/Panel/FreeCoinsButton",
        "dailyRewardItemControls": [f"{DAILY}/Panel/Days/Day{i + 1}" for i in range(9)]}],
        [image("Dim", stretch(), [0, 0, 0, 0.6], raycast=True), panel], active=False)


def home():
    home_call = lambda method: [call(HOME, "HomeViewController", method)]  # noqa: E731
    bar = top_bar("TopBar", 100, [
        text("Level", rect((0, 0.5), (22, 0), (200, 50), pivot=(0, 0.5)), "LEVEL: 1", 28, align=3),
        coins_badge("Coins", rect((1, 0.5), (-14, 0), (150, 52), pivot=(1, 0.5)))])
    name = ui("GameName", [rect(TOP, (0, -170), (440, 150))], [
        text("Title", rect(TOP, (0, -10), (440, 96)), "HOPSY", 88, GOLD),
        text("Subtitle", rect(TOP, (0, -100), (440, 40)), "BOUNCE  HIGHER!", 26)], scale=(0, 0, 1))
    play = button("PlayButton", rect(BOTTOM, (0, 250), (220, 84)), GREEN, home_call("PlayBtn"), "PLAY", icon="play",
                  font=36, scale=(0, 0, 1))
    row = [round_button(n, BOTTOM, (x, ROW_HIDDEN), c, i, home_call(m), size=72)
           for n, x, c, i, m in [("HomeButton", ROW_X[0], GREY, "house", "BackToHome"),
                                 ("RewardButton", ROW_X[1], PINK, "gift", "RewardBtn"),
                                 ("CharacterButton", ROW_X[2], BLUE, "person", "CharacterBtn"),
                                 ("SettingButton", ROW_X[3], PURPLE, "gear", "SettingBtn")]]
    left = [side_column("RateColumn", -1, 95, [side_button("RateButton", -1, GOLD, "star", home_call("RateAppBtn"))]),
            side_column("SoundColumn", -1, 0, [side_button("SoundOn", -1, BLUE, "sound", home_call("SoundBtn")),
                                               side_button("SoundOff", -1, GREY, "sound_off", home_call("SoundBtn"),
                                                           active=False)]),
            side_column("MusicColumn", -1, -95, [side_button("MusicOn", -1, BLUE, "music", home_call("MusicBtn")),
                                                 side_button("MusicOff", -1, GREY, "music_off", home_call("MusicBtn"),
                                                             active=False)])]
    right = [side_column("ShareColumn", 1, 95, [side_button("ShareButton", 1, PINK, "share", home_call("NativeShareBtn"))]),
             side_column("LeaderboardColumn", 1, 0, [side_button("LeaderboardButton", 1, GOLD, "trophy",
                                                                 home_call("LeaderboardBtn"))]),
             side_column("PostColumn", 1, -95, [side_button("PostButton", 1, BLUE, "bubble", home_call("FacebookShareBtn"))])]
    fields = {"type": "HomeViewController", "topBarTrans": f"{AREA}/TopBar", "gameNameTrans": f"{AREA}/GameName",
              "playButtonTrans": f"{AREA}/PlayButton", "homeBtnTrans": f"{AREA}/HomeButton",
              "rewardBtnTrans": f"{AREA}/RewardButton", "characterBtnTrans": f"{AREA}/CharacterButton",
              "settingBtnTrans": f"{AREA}/SettingButton", "rateAppBtnTrans": f"{SIDES}/RateColumn",
              "soundButtonsTrans": f"{SIDES}/SoundColumn", "musicButtonsTrans": f"{SIDES}/MusicColumn",
              "nativeShareBtnTrans": f"{SIDES}/ShareColumn", "leaderboardBtnTrans": f"{SIDES}/LeaderboardColumn",
              "facebookShareBtnTrans": f"{SIDES}/PostColumn",
              "soundOnBtn": f"{SIDES}/SoundColumn/SoundOn", "soundOffBtn": f"{SIDES}/SoundColumn/SoundOff",
              "musicOnBtn": f"{SIDES}/MusicColumn/MusicOn", "musicOffBtn": f"{SIDES}/MusicColumn/MusicOff",
              "currentLevelTxt": f"{AREA}/TopBar/Level", "totalCoinsTxt": f"{AREA}/TopBar/Coins/Coins",
              "dailyRewardViewControl": f"{HOME}/DailyReward", "leaderboardViewController": f"{HOME}/Leaderboard"}
    # The menu keeps to the safe area above the banner; the settings columns slide out of a
    # masked one of their own, so that put away beside a notch they are not drawn in it. The two
    # panels that open over the menu dim the whole screen.
    return ui("Home", [stretch(), fields], [safe_area("SafeArea", [bar, name, play] + row),
                                            safe_area("Sides", left + right, mask=True),
                                            daily_reward(), leaderboard(HOME)], active=False)


# ---- loading --------------------------------------------------------------------------------

def loading():
    bar = image("Bar", rect((0.5, 0.5), (0, -80), (320, 34)), [0.05, 0.10, 0.25, 0.6], "bar", children=[
        image("Fill", stretch(4), GOLD, "bar", extra={"imageType": 3, "fillMethod": 0, "fillOrigin": 0})])
    return ui("Loading", [stretch(), {"type": "LoadingViewController", "loadingTxt": f"{LOADING}/Label",
                                      "loadingSliderImg": f"{LOADING}/Bar/Fill"}],
              [image("Background", stretch(), [0.33, 0.55, 0.92, 1], raycast=True),
               text("Title", rect((0.5, 0.5), (0, 70), (440, 100)), "HOPSY", 80, GOLD),
               bar, text("Label", rect((0.5, 0.5), (0, -130), (300, 40)), "LOADING.", 28, align=4)], active=False)


# ---- in game ---------------------------------------------------------------------------------

def playing():
    bar = ui("LeftBar", [rect((0, 0.5), (-60, -20), (34, 380), pivot=(0, 0.5))], [
        image("Back", stretch(), [0.05, 0.10, 0.25, 0.45], "card"),
        image("Fill", stretch(5), GOLD, "card", extra={"imageType": 3, "fillMethod": 1, "fillOrigin": 0, "fillAmount": 0})])
    level = ui("LevelText", [rect(TOP, (0, 60), (300, 70), pivot=(0.5, 1))], [
        image("Pill", rect((0.5, 0.5), (0, -8), (210, 54)), [0.08, 0.12, 0.30, 0.55], "pill"),
        text("Text", rect((0.5, 0.5), (0, -8), (300, 54)), "LEVEL: 1", 30)])
    return ui("Playing", [stretch(), {"type": "PlayingViewController", "leftBarTrans": f"{PLAYING}/LeftBar",
                                      "levelProgressFilterImg": f"{PLAYING}/LeftBar/Fill",
                                      "currentLevelTxtTrans": f"{PLAYING}/LevelText",
                                      "currentLevelTxt": f"{PLAYING}/LevelText/Text"}], [bar, level], active=False)


def revive():
    slider = ui("Slider", [rect((0.5, 0.5), (0, 90), (190, 190))], [
        image("Back", stretch(), [0.05, 0.10, 0.25, 0.65], "disc"),
        image("Fill", stretch(10), GOLD, "ring", extra={"imageType": 3, "fillMethod": 4, "fillOrigin": 2}),
        text("Count", stretch(), "5", 78)], scale=(0, 0, 1))
    return ui("Revive", [stretch(), {"type": "ReviveViewController", "reviveSliderViewTrans": f"{REVIVE}/Slider",
                                     "reviveSliderImg": f"{REVIVE}/Slider/Fill", "reviveCountTxt": f"{REVIVE}/Slider/Count",
                                     "reviveBtnTrans": f"{REVIVE}/ReviveButton",
                                     "closeReviveViewBtnTrans": f"{REVIVE}/CloseButton"}],
              [image("Dim", stretch(), [0.02, 0.04, 0.12, 0.45]),
               text("Title", rect((0.5, 0.5), (0, 230), (440, 60)), "SECOND CHANCE?", 38),
               slider,
               button("ReviveButton", rect((0.5, 0.5), (0, -70), (250, 80)), GREEN,
                      [call(REVIVE, "ReviveViewController", "ReviveBtn")], "REVIVE", icon="video", font=32,
                      scale=(0, 0, 1)),
               button("CloseButton", rect((0.5, 0.5), (0, -170), (180, 54)), GREY,
                      [call(REVIVE, "ReviveViewController", "CloseBtn")], "NO THANKS", font=22, scale=(0, 0, 1))],
              active=False)


def end_game():
    end_call = lambda method: [call(END, "EndGameViewController", method)]  # noqa: E731
    bar = top_bar("TopBar", 200, [
        text("NextLevel", rect((0, 0.5), (22, 0), (240, 50), pivot=(0, 0.5)), "NEXT LEVEL: 1", 26, align=3),
        coins_badge("Coins", rect((1, 0.5), (-14, 0), (150, 52), pivot=(1, 0.5)))])
    result = text("Result", rect((0.5, 0.5), (0, 200), (460, 70)), "LEVEL COMPLETED !", 40, scale=(0, 0, 1))
    mid = ui("MidBar", [rect((0.5, 0.5), (0, 40), (380, 190)), {"type": "CanvasGroup", "alpha": 0}], [
        image("Card", stretch(), [0.08, 0.12, 0.30, 0.55], "panel"),
        text("Caption", rect(TOP, (0, -26), (340, 30)), "COINS COLLECTED", 20),
        image("Coin", rect(TOP, (-40, -76), (44, 44)), WHITE, "coin"),
        text("Collected", rect(TOP, (52, -76), (100, 50)), "0", 40, align=3),
        button("ClaimButton", rect(BOTTOM, (-82, 44), (160, 60)), GREEN, end_call("ClaimBtn"), "CLAIM", font=26),
        button("DoubleCoinsButton", rect(BOTTOM, (90, 44), (170, 60)), ORANGE, end_call("DoubleCoinsBtn"), "x2",
               icon="video", font=28)], active=False)
    play = button("PlayButton", rect(BOTTOM, (0, 262), (240, 86)), GREEN, end_call("PlayBtn"), "CONTINUE", icon="play",
                  font=32, scale=(0, 0, 1), label_name="PlayText")
    row = [round_button(n, BOTTOM, (x, ROW_HIDDEN), c, i, end_call(m))
           for n, x, c, i, m in [("ShareButton", -90, PINK, "share", "ShareBtn"),
                                 ("CharacterButton", 0, BLUE, "person", "CharacterBtn"),
                                 ("HomeButton", 90, GREY, "house", "HomeBtn")]]
    fields = {"type": "EndGameViewController", "topBarTrans": f"{END}/TopBar", "nextLevelTxt": f"{END}/TopBar/NextLevel",
              "totalCoinsTxt": f"{END}/TopBar/Coins/Coins", "levelResultTxt": f"{END}/Result",
              "midBarCanvasGroup": f"{END}/MidBar", "collectedCoinsTxt": f"{END}/MidBar/Collected",
              "doubleCoinsBtn": f"{END}/MidBar/DoubleCoinsButton", "playBtnTrans": f"{END}/PlayButton",
              "playTxt": f"{END}/PlayButton/PlayText", "shareBtnTrans": f"{END}/ShareButton",
              "characterBtnTrans": f"{END}/CharacterButton", "homeBtnTrans": f"{END}/HomeButton"}
    return ui("EndGame", [stretch(), fields], [image("Dim", stretch(), [0.02, 0.04, 0.12, 0.35]), bar, result, mid, play]
              + row, active=False)


def ingame():
    return ui("Ingame", [stretch(), {"type": "IngameViewController", "playingViewControl": PLAYING,
                                     "reviveViewControl": REVIVE, "endGameViewControl": END}],
              [playing(), revive(), end_game()], active=False)


# ---- characters ------------------------------------------------------------------------------

def character_item():
    """The list entry template: a ring (the frame), the character's picture, a dark lock overlay."""
    item = CHARACTER + "/ItemTemplate"
    return ui("ItemTemplate", [rect((0.5, 0.5), (0, 0), (110, 110)), {"type": "Button"},
                               {"type": "CharacterItemController", "characterItemRoundImg": f"{item}/Ring",
                                "characterImg": f"{item}/Picture", "blackPanelTrans": f"{item}/Locked"}], [
        image("Back", stretch(6), [0.10, 0.16, 0.38, 0.9], "disc", raycast=True),
        image("Ring", stretch(), WHITE, "ring"),
        image("Picture", stretch(14), WHITE),
        image("Locked", stretch(6), [0, 0, 0, 0.62], "disc", children=[
            image("Lock", rect((0.5, 0.5), (0, 0), (40, 40)), WHITE, "icon_lock")])], active=False)


def character():
    char_call = lambda method: [call(CHARACTER, "CharacterViewController", method)]  # noqa: E731
    bar = top_bar("TopBar", 150, [
        round_button("BackButton", (0, 0.5), (46, 0), GREY, "back", char_call("BackBtn"), size=60),
        text("Title", rect((0.5, 0.5), (-18, 0), (170, 50)), "CHARACTERS", 22),
        coins_badge("Coins", rect((1, 0.5), (-12, 0), (124, 48), pivot=(1, 0.5)))])
    scroll = CHARACTER + "/List"
    # As wide as the screen allows, less a margin: a narrow phone scrolls, a wide screen shows all.
    viewport = ui("List", [rect((0, 0), (0, 16), (-40, 150), pivot=(0.5, 0), anchor_max=(1, 0)),
                           {"type": "Image", "color": [0.08, 0.12, 0.30, 0.45], "sprite": "textures/hopsy/ui/panel.png"},
                           {"type": "RectMask2D"},
                           {"type": "ScrollRect", "content": f"{scroll}/Content", "horizontal": True, "vertical": False},
                           {"type": "ScrollviewSnap", "snapTime": 0.2, "scrollRect": scroll,
                            "contentGridLayoutGroup": f"{scroll}/Content"}],
                  [ui("Content", [rect((0, 0.5), (0, 0), (440, 130), pivot=(0, 0.5)),
                                  {"type": "GridLayoutGroup", "cellSize": [110, 110], "spacing": [24, 0],
                                   "constraintCount": 8, "paddingTop": 10, "fitHeight": False}])])
    unlock = button("UnlockButton", rect(BOTTOM, (0, 214), (220, 74)), GOLD, char_call("UnlockBtn"), "0", icon="lock",
                    font=32, active=False, label_name="Price")
    select = button("SelectButton", rect(BOTTOM, (0, 214), (220, 74)), GREEN, char_call("SelectBtn"), "SELECT",
                    icon="check", font=30, active=False)
    fields = {"type": "CharacterViewController", "topBarTrans": f"{CHARACTER}/TopBar",
              "totalCoinsTxt": f"{CHARACTER}/TopBar/Coins/Coins", "characterItemScroll": scroll,
              "unlockBtn": f"{CHARACTER}/UnlockButton", "unlockPriceTxt": f"{CHARACTER}/UnlockButton/Price",
              "selectBtn": f"{CHARACTER}/SelectButton", "characterItemPrefab": f"{CHARACTER}/ItemTemplate"}
    # The whole panel keeps to the safe area above the banner (nothing in it dims the screen).
    frame = {"type": "Tidewell.SafeAreaFrame", "keepAboveBanner": True}
    return ui("Character", [stretch(), fields, frame], [bar, viewport, unlock, select, character_item()], active=False)


def views():
    manager = {"type": "Tidewell.ViewManager", "homeViewControl": HOME, "loadingViewControl": LOADING,
               "ingameViewControl": INGAME, "characterViewControl": CHARACTER}
    bot = {"type": "HopsyViewAutoPlayer", "homePlayButton": f"{AREA}/PlayButton",
           "reviveButton": f"{REVIVE}/ReviveButton", "claimButton": f"{END}/MidBar/ClaimButton",
           "endGamePlayButton": f"{END}/PlayButton"}
    return canvas(ROOT, 10, [manager, bot], [home(), loading(), ingame(), character()])
