"""What every scene of the hopping game carries, shared by its scene generators: the long-lived
services (wallet, rewards, sound, sharing, the ad layer, the characters, the daily rewards, the
leaderboard client), the app's ad manager for runs that start in a hopping scene, and the interface
helpers the panels are built from. Each scene carries its own copies; the first of each to be created survives the
loads and the later ones remove themselves.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_characters import CHARACTERS  # noqa: E402

UI = "textures/hopsy/ui/"
BOLD = "fonts/DejaVuSans-Bold.ttf"  # from the Debian package fonts-dejavu-core, its licence beside it
WHITE = [1, 1, 1, 1]
INK = [0.13, 0.16, 0.30, 1]
SHADOW = [0.05, 0.08, 0.20, 0.35]
GREEN = [0.30, 0.80, 0.40, 1]
ORANGE = [1.0, 0.62, 0.20, 1]
BLUE = [0.27, 0.55, 0.95, 1]
PURPLE = [0.58, 0.40, 0.90, 1]
PINK = [0.95, 0.40, 0.58, 1]
GOLD = [1.0, 0.78, 0.18, 1]
RED = [0.92, 0.30, 0.30, 1]
GREY = [0.55, 0.58, 0.66, 1]
NAVY = [0.14, 0.20, 0.42, 0.92]
CREAM = [1.0, 0.97, 0.90, 1]

DAILY_COINS = [20, 30, 40, 50, 75, 100, 125, 150, 250]
GAME_OVER = 2  # Ingame_GameOver
KESTO, LUMO = 1, 0


# ---- interface pieces ------------------------------------------------------------------------

def rect(anchor, pos, size, pivot=(0.5, 0.5), anchor_max=None):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=0):
    return rect((0, 0), (0, 0), (-2 * inset, -2 * inset), anchor_max=(1, 1))


def ui(name, components, children=None, active=True, scale=None):
    o = {"name": name, "layer": "UI"}
    if not active:
        o["active"] = False
    if scale is not None:
        o["transform"] = {"scale": list(scale)}
    o["components"] = components
    if children:
        o["children"] = children
    return o


def image(name, box, color, sprite=None, raycast=False, children=None, active=True, extra=None, scale=None):
    graphic = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        graphic["sprite"] = UI + sprite + ".png"
    graphic.update(extra or {})
    return ui(name, [box, graphic], children, active, scale)


def text(name, box, string, size, color=WHITE, align=4, shadow=True, scale=None, active=True):
    """A text with a soft drop shadow drawn behind it (the shadow is its first child)."""
    label = {"type": "Text", "text": string, "fontSize": size, "alignment": align, "color": color,
             "raycastTarget": False, "horizontalOverflow": 1, "font": BOLD}
    children = None
    if shadow:
        children = [ui("Shadow", [rect((0, 0), (2, -3), (0, 0), anchor_max=(1, 1)),
                                  dict(label, color=SHADOW, text=string)])]
    o = ui(name, [box, label], children, active, scale)
    return o


def button(name, box, color, calls, label=None, icon=None, sprite="pill", font=26, active=True, scale=None,
           children=None, label_name="Label"):
    """A tinted button with a shadow under its face, an optional icon and label."""
    inner = [image("Shadow", rect((0, 0), (0, -5), (0, 0), anchor_max=(1, 1)), SHADOW, sprite),
             image("Face", stretch(), color, sprite, raycast=True)]
    if icon and label:
        inner.append(image("Icon", rect((0, 0.5), (34, 0), (38, 38)), WHITE, "icon_" + icon))
        inner.append(text(label_name, rect((0, 0), (24, 0), (-48, 0), anchor_max=(1, 1)), label, font))
    elif icon:
        inner.append(image("Icon", rect((0.5, 0.5), (0, 0), (box["sizeDelta"][0] * 0.56, box["sizeDelta"][1] * 0.56)),
                           WHITE, "icon_" + icon))
    elif label is not None:
        inner.append(text(label_name, stretch(), label, font))
    inner += children or []
    return ui(name, [box, {"type": "Button", "onClickCalls": calls}], inner, active, scale)


def round_button(name, anchor, pos, color, icon, calls, size=76, pivot=(0.5, 0.5), active=True):
    return button(name, rect(anchor, pos, (size, size), pivot), color, calls, icon=icon, sprite="disc", active=active)


def coins_badge(name, box):
    """A coin and a number on a dark pill; the number's object is `<name>/Coins`."""
    return image(name, box, [0.08, 0.12, 0.28, 0.55], "pill", children=[
        image("Coin", rect((0, 0.5), (22, 0), (40, 40)), WHITE, "coin"),
        text("Coins", rect((0, 0), (20, 0), (-44, 0), anchor_max=(1, 1)), "0", 26, align=5)])


def canvas(name, order, components, children):
    return ui(name, [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": order},
                     {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [480, 800],
                      "matchWidthOrHeight": 1}] + components, children)


def event_system():
    return {"name": "EventSystem", "components": [{"type": "EventSystem"}]}


# ---- the long-lived services ------------------------------------------------------------------

def character_templates():
    """The characters, in display order, under an inactive holder of the services."""
    children = []
    for name, price, _colour, _gloss in CHARACTERS:
        path = f"Services/Characters/{name}"
        children.append({"name": name, "components": [
            {"type": "MeshFilter", "sharedMesh": f"meshes/hopsy/{name}.json"},
            {"type": "MeshRenderer", "materials": [f"materials/hopsy/characters/{name}.json"]},
            {"type": "CharacterInforController", "characterName": name, "characterPrice": price,
             "meshFilters": [path], "meshRenders": [path]}]})
    return {"name": "Characters", "active": False, "children": children}


def services():
    sounds = {
        "button": {"audioClip": "sounds/hopsy/button.wav"},
        "bounces": [{"audioClip": f"sounds/hopsy/bounce{i}.wav"} for i in range(1, 6)],
        "collectCoin": {"audioClip": "sounds/hopsy/collect_coin.wav"},
        "changeColor": {"audioClip": "sounds/hopsy/change_color.wav"},
        "completedLevel": {"audioClip": "sounds/hopsy/completed_level.wav"},
        "levelFailed": {"audioClip": "sounds/hopsy/level_failed.wav"},
        "rewarded": {"audioClip": "sounds/hopsy/rewarded.wav"},
        "tick": {"audioClip": "sounds/hopsy/tick.wav"},
        "unlock": {"audioClip": "sounds/hopsy/unlock.wav"},
    }
    ads = [{"type": "Tidewell.AdManager", "bannerAdType": KESTO, "showingBannerAdDelay": 0.5,
            "listShowInterstitialAdConfig": [{"GameStateForShowingAd": GAME_OVER, "GameStateCountForShowingAd": 3,
                                              "ShowAdDelay": 0.2, "ListInterstitialAdType": [KESTO, LUMO]}],
            "showingRewardedVideoAdDelay": 0.2, "listRewardedAdType": [LUMO],
            "minRewardedCoins": 100, "maxRewardedCoins": 150, "rewardDelay": 0.2,
            "kestoController": "Services/Ads", "lumoAdController": "Services/Ads"},
           {"type": "KestoController", "bannerPosition": 7},
           {"type": "LumoAdController", "bannerPosition": 4}]
    return {"name": "Services",
            "components": [
                {"type": "ServicesManager", "coinManager": "Services", "soundManager": "Services",
                 "shareManager": "Services", "rewardCoinManager": "Services", "adManager": "Services/Ads",
                 "characterContainer": "Services", "dailyRewardManager": "Services",
                 "leaderboardManager": "Services"},
                {"type": "Tidewell.CoinManager", "initialCoins": 200},
                {"type": "RewardCoinManager"},
                dict({"type": "Tidewell.SoundManager", "soundSource": "Services/SoundSource",
                      "musicSource": "Services/MusicSource"}, **sounds),
                {"type": "ShareManager"},
                {"type": "CharacterContainer",
                 "characterInforControllers": [f"Services/Characters/{name}" for name, *_ in CHARACTERS]},
                {"type": "Tidewell.DailyRewardManager",
                 "dailyRewardItems": [{"DayItem": i, "RewardedCoins": c} for i, c in enumerate(DAILY_COINS)]},
                {"type": "LeaderboardManager", "maxUser": 20}],
            "children": [
                {"name": "SoundSource", "components": [{"type": "AudioSource", "playOnAwake": False}]},
                {"name": "MusicSource", "components": [{"type": "AudioSource", "playOnAwake": False, "loop": True,
                                                       "volume": 0}]},
                {"name": "Ads", "components": ads},
                character_templates()]}


def app_ads():
    """The app's ad manager, for a run that starts in the hopping game; coming from the cat game,
    the one made at start-up is kept and this copy removes itself."""
    return {"name": "MobileAdsManager", "components": [{"type": "MobileAdsManager", "IsSmartBanner": True}]}
