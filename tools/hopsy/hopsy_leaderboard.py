"""The leaderboard panel over the home screen: a card with the no-connection view, the name view
(an entry field, a confirm button and the error line) and the list view (a scrolling list of
pooled rows from one inactive row template, the local user's line beneath it).
"""
from hopsy_parts import CREAM, GOLD, GREEN, INK, RED, button, image, rect, round_button, stretch, text, ui

TOP = (0.5, 1)
BOTTOM = (0.5, 0)
ROW = (380, 46)
ERROR = [1.0, 0.55, 0.45, 1]


def call(panel, method):
    return f"{panel}:LeaderboardViewController.{method}"


def row_template(list_path):
    path = f"{list_path}/Viewport/Content/RowTemplate"
    return ui("RowTemplate", [rect((0, 1), (0, 0), ROW, pivot=(0, 1)),
                              {"type": "Image", "color": [1, 1, 1, 0.14], "sprite": "textures/hopsy/ui/pill.png",
                               "raycastTarget": False},
                              {"type": "LeaderboardItemController", "usernameTxt": f"{path}/Name",
                               "levelTxt": f"{path}/Level"}], [
        text("Name", rect((0, 0), (18, 0), (-150, 0), pivot=(0, 0.5), anchor_max=(1, 1)), "1. Name", 20, align=3,
             shadow=False),
        text("Level", rect((1, 0), (-16, 0), (130, 0), pivot=(1, 0.5), anchor_max=(1, 1)), "Level: 1", 20, GOLD,
             align=5, shadow=False)], active=False)


def no_connection():
    return ui("NoConnection", [rect((0.5, 0.5), (0, -40), (380, 200))], [
        text("Title", rect(TOP, (0, -20), (380, 40)), "NO CONNECTION", 28, ERROR),
        text("Note", rect(TOP, (0, -74), (380, 30)), "The leaderboard is offline.", 19, shadow=False),
        text("Hint", rect(TOP, (0, -106), (380, 30)), "Try again when you are online.", 19, shadow=False)],
        active=False)


def set_username(panel):
    view = f"{panel}/Card/SetUsername"
    field = image("NameField", rect((0.5, 0.5), (0, 30), (330, 58)), CREAM, "pill", raycast=True, children=[
                      text("Text", rect((0, 0), (26, 0), (-52, 0), anchor_max=(1, 1)), "", 24, INK, align=3,
                           shadow=False),
                      text("Placeholder", rect((0, 0), (26, 0), (-52, 0), anchor_max=(1, 1)), "Your name", 24,
                           [0.13, 0.16, 0.30, 0.45], align=3, shadow=False)])
    field["components"].append({"type": "InputField", "textComponent": f"{view}/NameField/Text",
                                "placeholder": f"{view}/NameField/Placeholder", "characterLimit": 24,
                                "targetGraphic": f"{view}/NameField"})
    return ui("SetUsername", [rect((0.5, 0.5), (0, -40), (380, 300))], [
        text("Title", rect(TOP, (0, -16), (380, 40)), "CHOOSE A NAME", 28),
        text("Note", rect(TOP, (0, -58), (380, 28)), "Letters, dots and spaces", 18, shadow=False),
        field,
        button("ConfirmButton", rect((0.5, 0.5), (0, -50), (220, 64)), GREEN, [call(panel, "ConfirmBtn")], "CONFIRM",
               icon="check", font=26)], active=False)


def list_view(panel):
    list_path = f"{panel}/Card/List"
    viewport = ui("Viewport", [rect(TOP, (0, 0), (396, 452), pivot=(0.5, 1)),
                               {"type": "Image", "color": [0.05, 0.08, 0.22, 0.45], "sprite": "textures/hopsy/ui/card.png"},
                               {"type": "RectMask2D"},
                               {"type": "ScrollRect", "content": f"{list_path}/Viewport/Content", "vertical": True,
                                "horizontal": False}],
                  [ui("Content", [rect((0.5, 1), (0, 0), (ROW[0], 0), pivot=(0.5, 1)),
                                  {"type": "GridLayoutGroup", "cellSize": list(ROW), "spacing": [0, 6],
                                   "constraintCount": 1, "paddingTop": 8}], [row_template(list_path)])])
    # The user's own line: a faint band while the user's entry is not among the rows shown.
    local = image("LocalUser", rect(BOTTOM, (0, 0), (396, 56), pivot=(0.5, 0)), [0.98, 0.78, 0.18, 0.35], "pill",
                  children=[
                      text("Name", rect((0, 0), (20, 0), (-150, 0), pivot=(0, 0.5), anchor_max=(1, 1)), "", 21,
                           align=3, shadow=False),
                      text("Level", rect((1, 0), (-18, 0), (130, 0), pivot=(1, 0.5), anchor_max=(1, 1)), "", 21,
                           GOLD, align=5, shadow=False)])
    return ui("List", [rect((0.5, 0), (0, 22), (396, 522), pivot=(0.5, 0))], [viewport, local], active=False)


def leaderboard(home):
    panel = f"{home}/Leaderboard"
    card = image("Card", rect((0.5, 0.5), (0, 0), (440, 640)), [0.16, 0.24, 0.52, 1], "panel", raycast=True, children=[
        image("Trophy", rect(TOP, (-118, -44), (48, 48)), GOLD, "icon_trophy"),
        text("Title", rect(TOP, (16, -44), (260, 44)), "LEADERBOARD", 30),
        no_connection(),
        set_username(panel),
        text("ErrorText", rect(BOTTOM, (0, 150), (400, 30)), "", 19, ERROR, active=False),
        list_view(panel),
        round_button("CloseButton", (1, 1), (-8, -8), RED, "close", [call(panel, "CloseBtn")], size=52,
                     pivot=(1, 1))])
    fields = {"type": "LeaderboardViewController",
              "noInternetConectionView": f"{panel}/Card/NoConnection",
              "setUsernameView": f"{panel}/Card/SetUsername",
              "usernameInputField": f"{panel}/Card/SetUsername/NameField",
              "errorTxt": f"{panel}/Card/ErrorText",
              "leaderboardView": f"{panel}/Card/List",
              "localUsernameTxt": f"{panel}/Card/List/LocalUser/Name",
              "localLevelTxt": f"{panel}/Card/List/LocalUser/Level",
              "contentTrans": f"{panel}/Card/List/Viewport/Content",
              "leaderboardItemControlPrefab": f"{panel}/Card/List/Viewport/Content/RowTemplate"}
    return ui("Leaderboard", [stretch(), fields], [image("Dim", stretch(), [0, 0, 0, 0.6], raycast=True), card],
              active=False)
