import json
def rt(amin, amax, pivot, pos, size):
    return {"type": "RectTransform", "anchorMin": amin, "anchorMax": amax, "pivot": pivot, "anchoredPosition": pos, "sizeDelta": size}
def stretch(): return rt([0,0],[1,1],[0.5,0.5],[0,0],[0,0])
def centre(pos, size): return rt([0.5,0.5],[0.5,0.5],[0.5,0.5],pos,size)
def label(text, size=22, color=[1,1,1,1]):
    return {"name": "Label", "layer": "UI", "components": [stretch(), {"type": "Text", "text": text, "fontSize": size, "alignment": 4, "color": color, "raycastTarget": False}]}
def button(name, rect, color, text, calls, active=True):
    o = {"name": name, "layer": "UI", "components": [rect, {"type": "Image", "color": color}, {"type": "Button", "onClickCalls": calls}], "children": [label(text)]}
    if not active: o["active"] = False
    return o
def canvas(name, order, extra, children):
    return {"name": name, "layer": "UI", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": order},
            {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [480, 800], "matchWidthOrHeight": 0}] + extra, "children": children}

top_left = lambda y: rt([1,1],[1,1],[1,1],[-12,y],[120,46])
more_panel = {"name": "MoreAppsPanel", "layer": "UI", "active": False,
  "components": [centre([0,0],[450,640]), {"type": "Image", "color": [0.96,0.93,0.86,0.98]}],
  "children": [
    {"name": "Title", "layer": "UI", "components": [rt([0,1],[1,1],[0.5,1],[0,-10],[0,44]), {"type": "Text", "text": "More Apps", "fontSize": 30, "alignment": 4, "color": [0.3,0.2,0.1,1], "raycastTarget": False}]},
    {"name": "Viewport", "layer": "UI", "components": [centre([0,-10],[430,500]), {"type": "Image", "color": [0.9,0.85,0.76,1]}, {"type": "RectMask2D"},
        {"type": "ScrollRect", "content": "PromoCanvas/MoreApps/MoreAppsPanel/Viewport/Content", "vertical": True}],
     "children": [{"name": "Content", "layer": "UI", "components": [rt([0.5,1],[0.5,1],[0.5,1],[0,0],[430,0]),
        {"type": "GridLayoutGroup", "cellSize": [130,150], "spacing": [10,12], "constraintCount": 3, "paddingTop": 10}]}]},
    button("Close", rt([0.5,0],[0.5,0],[0.5,0],[0,14],[160,48]), [0.85,0.35,0.25,1], "Close", ["PromoCanvas/MoreApps:MoreAppsHandler.HideMoreApp"])]}
shot_panel = {"name": "ScreenShotPanel", "layer": "UI", "active": False,
  "components": [stretch(), {"type": "Image", "color": [0,0,0,0.75]}],
  "children": [
    {"name": "TextureBox", "layer": "UI", "components": [centre([0,20],[232,232]), {"type": "Image", "color": [1,1,1,1]}]},
    {"name": "TextureShot", "layer": "UI", "components": [centre([0,20],[220,220]), {"type": "RawImage", "raycastTarget": False}]},
    {"name": "TopTittle", "layer": "UI", "components": [centre([0,200],[300,40]), {"type": "Text", "text": "Your photo", "fontSize": 28, "alignment": 4, "color": [1,1,1,1], "raycastTarget": False}]},
    button("Save", centre([-115,-200],[100,46]), [0.25,0.65,0.35,1], "Save", ["PromoCanvas/ScreenShot:ScreenShotControl.SaveScreenShot"]),
    button("Share", centre([0,-200],[100,46]), [0.25,0.5,0.85,1], "Share", ["PromoCanvas/ScreenShot:ScreenShotControl.ShareTexture"]),
    button("Close", centre([115,-200],[100,46]), [0.85,0.35,0.25,1], "Close", ["PromoCanvas/ScreenShot:ScreenShotControl.CloseScreenShot"])]}
panel_path = "PromoCanvas/ScreenShot/ScreenShotPanel"
promo_canvas = canvas("PromoCanvas", 12, [], [
    button("MoreAppsButton", top_left(-70), [0.3,0.55,0.9,1], "More Apps", ["PromoCanvas/MoreApps:MoreAppsHandler.ShowMoreApp"], active=False),
    button("CameraButton", top_left(-124), [0.55,0.4,0.8,1], "Photo", ["PromoCanvas/ScreenShot:ScreenShotControl.CaptureRenderTexture"]),
    {"name": "MoreApps", "layer": "UI", "components": [stretch(),
        {"type": "MoreAppsListView", "content": "PromoCanvas/MoreApps/MoreAppsPanel/Viewport/Content", "columns": 3, "cellSize": [130,150], "spacing": [10,12]},
        {"type": "BuiltInAppList", "names": ["Puppy", "Parrot", "Hamster"], "ids": ["com.pawvella.puppy", "com.pawvella.parrot", "com.pawvella.hamster"]},
        {"type": "MoreAppsHandler", "logOn": True, "_moreAppsBtn": "PromoCanvas/MoreAppsButton", "_moreAppsPanel": "PromoCanvas/MoreApps/MoreAppsPanel"}],
     "children": [more_panel]},
    {"name": "ScreenShot", "layer": "UI", "components": [stretch(),
        {"type": "ScreenShotControl", "ScreenShotPanel": panel_path, "TextureBox": panel_path + "/TextureBox", "TextureShot": panel_path + "/TextureShot",
         "TopTittle": panel_path + "/TopTittle", "Buttons": [panel_path + "/Save", panel_path + "/Share", panel_path + "/Close"]}],
     "children": [shot_panel]}])
promo_window = {"name": "PromoWindow", "layer": "UI", "active": False, "components": [stretch(), {"type": "Image", "color": [0.05,0.05,0.1,0.9]}],
  "children": [
    {"name": "Picture", "layer": "UI", "components": [centre([0,60],[360,360]), {"type": "Image"}]},
    button("Play", centre([-90,-180],[150,54]), [0.25,0.65,0.35,1], "Play", []),
    button("Ok", centre([90,-180],[150,54]), [0.95,0.6,0.15,1], "Get it", []),
    button("Close", rt([1,1],[1,1],[1,1],[-16,-16],[56,56]), [0.85,0.35,0.25,1], "X", ["CrossPromo:CrossPromoController.HidePromoWindow"])]}
cross = canvas("CrossPromo", 30, [{"type": "CrossPromoController", "PromoWindow": "CrossPromo/PromoWindow", "PromoButton": "CrossPromo/PromoButton",
    "PlayBtn": "CrossPromo/PromoWindow/Play", "OkBtn": "CrossPromo/PromoWindow/Ok", "PromoImage": "CrossPromo/PromoWindow/Picture"}],
  [button("PromoButton", rt([1,1],[1,1],[1,1],[-12,-178],[120,46]), [0.95,0.45,0.55,1], "New App", ["CrossPromo:CrossPromoController.ShowPromoWindow"], active=False),
   promo_window])

def emit(o, depth):
    pad = "  " * depth
    head = {k: v for k, v in o.items() if k != "children"}
    text = json.dumps(head, ensure_ascii=False)
    if "children" not in o:
        return pad + text
    inner = ",\n".join(emit(c, depth + 1) for c in o["children"])
    return pad + text[:-1] + ', "children": [\n' + inner + " ] }"

path = "assets/scenes/MainScene.json"
s = open(path).read()
end = s.rstrip().rfind("]")
insert = ",\n" + emit(promo_canvas, 1) + ",\n" + emit(cross, 1) + "\n"
body = s[:end].rstrip()
s = body + insert + s[end:]
open(path, "w").write(s)
json.load(open(path))
