#!/usr/bin/env python3
"""Scripted checks of the flock-trail game's end and its video offers: runs the program headless
with a fixed seed from the app's start (the ad manager lives from there), enters the game
from the main menu and builds the input script as a player would play it, one step
at a time: it presses the play button, steers the flock off the trail until the last animal is
lost, waits for the game-over panel and taps its buttons. Each step's frame is found by running
the script so far (same seed and script, same run) and reading the log or the --dump. Prints one
line per problem and "<case> ok" when everything holds; exit code 1 otherwise.

    check_trail.py PAWVELLA CASE        (cases: see CASES below; "all" runs every one)
"""
import json
import os
import subprocess
import sys
import tempfile

from scene_dump import component, objects, parse_dump, run_cases

HERE = os.path.dirname(os.path.abspath(__file__))
SEED = 5
KEYS = ["UpArrow", "LeftArrow", "RightArrow"]
PANEL = "Canvas/GameOverPanel"


class Play:
    """An input script under construction and the runs that read it back."""

    def __init__(self, pawvella, ads=None):
        self.pawvella = pawvella
        self.ads = ads
        self.events = []

    def run(self, frames, dump=False):
        """(log, dump or None) of a run of `frames` frames on the script so far."""
        with tempfile.TemporaryDirectory() as data:
            script = os.path.join(data, "script.json")
            with open(script, "w") as f:
                json.dump({"events": sorted(self.events, key=lambda e: e["frame"])}, f)
            args = [self.pawvella, "--headless", "--verbose", "--seed", str(SEED), "--input", script, "--frames", str(frames)]
            if self.ads:
                args += ["--ads", os.path.join(HERE, self.ads)]
            if dump:
                args.append("--dump")
            out = subprocess.run(args, env=dict(os.environ, XDG_DATA_HOME=data), capture_output=True, text=True,
                                 timeout=120)
        if out.returncode != 0:
            raise RuntimeError("the run failed (%d): %s" % (out.returncode, out.stderr.strip()[-400:]))
        return out.stderr, parse_dump(out.stdout) if dump else None

    def first_frame(self, holds, low, high, dump=False):
        """The first frame in [low, high] after which `holds(log, dump)` is true (it stays true
        once it is), or None when it does not hold by `high`."""
        if not holds(*self.run(high, dump)):
            return None
        while low < high:
            middle = (low + high) // 2
            if holds(*self.run(middle, dump)):
                high = middle
            else:
                low = middle + 1
        return low

    def enter(self):
        """From the app's start to the main menu, into the game by its button, and the play
        button pressed; returns the frame of that press."""
        self.tap(100, "MenuCanvas/MainPanel/SafeArea/LeftColumn/TrailButton")
        self.tap(140, "Canvas/PlayPanel/PlayButton")
        return 140

    def tap(self, frame, target):
        self.events.append({"frame": frame, "type": "tap", "at": target})

    def key(self, frame, key):
        self.events.append({"frame": frame, "type": "keyDown", "key": key})
        self.events.append({"frame": frame + 1, "type": "keyUp", "key": key})

    def lose(self, started, games_over):
        """Steers the flock off the trail from the game started at frame `started` until the
        session is lost (the `games_over`-th game over of the run); returns that frame. Presses
        that would come after it are taken back, so none reaches a later game."""
        presses = [(started + 130 + 15 * i, KEYS[i % 3]) for i in range(60)]
        for frame, key in presses:
            self.key(frame, key)
        over = self.first_frame(lambda log, _: log.count("game state GameOver") >= games_over, started, started + 1200)
        if over is None:
            raise RuntimeError("the flock did not get lost after frame %d" % started)
        self.events = [e for e in self.events if e.get("key") is None or e["frame"] <= over or
                       (e["type"] == "keyUp" and e["frame"] == over + 1)]
        return over

    def panel_open(self, after, buttons=("RestartButton",)):
        """The first frame after `after` on which the game-over panel shows `buttons`, usable."""
        def shown(_, dump):
            found = dict(objects(dump["objects"]))
            for name in (PANEL,) + tuple(PANEL + "/" + b for b in buttons):
                if name not in found or not found[name].get("active", True):
                    return False
            return all((component(found[PANEL + "/" + b], "Button") or {}).get("interactable", True) for b in buttons)
        frame = self.first_frame(shown, after, after + 200, dump=True)
        if frame is None:
            raise RuntimeError("no game-over panel with %s after frame %d" % (", ".join(buttons), after))
        return frame


def coins(dump):
    for path, obj in objects(dump.get("persistent", [])):
        manager = component(obj, "CoinManager")
        if manager is not None:
            return manager.get("coins")
    return None


def trail_and_head(log, dump):
    """The route the leader drew again and the cell the returned animal stands on."""
    line = None
    for path, obj in objects(dump["objects"]):
        if path.startswith("Actors/") and component(obj, "JumpLineController") is not None:
            line = component(obj, "LineRenderer")
    trail = [(round(p[0]), round(p[2])) for p in (line or {}).get("positions", [])]
    back = log[log.rfind("the front follower is back at (") + len("the front follower is back at ("):]
    x, y = back.split(")")[0].split(", ")
    return trail, (int(x), int(y))


def steps_along(trail, head):
    """Arrow keys that bring the head along the trail to its goal, the cell behind the leader."""
    direction = {(0, 1): "UpArrow", (0, -1): "DownArrow", (-1, 0): "LeftArrow", (1, 0): "RightArrow"}
    at = trail.index(head) if head in trail else -1
    keys = []
    for a, b in zip(trail[at:], trail[at + 1:len(trail) - 1]) if at >= 0 else []:
        keys.append(direction[(b[0] - a[0], b[1] - a[1])])
    if at < 0 and trail:
        keys.append(direction[(trail[0][0] - head[0], trail[0][1] - head[1])])
        keys += steps_along(trail, trail[0])
    return keys


def check_recover(pawvella, ads, video_log=None):
    """A lost game, the video from the panel, the front animal back, and the turn played on;
    `video_log` is a line the video's own end must have logged."""
    play = Play(pawvella, ads)
    over = play.lose(play.enter(), 1)
    shown = play.panel_open(over, ("RecoverButton",))
    problems = []
    if shown - over < 55:
        problems.append("the panel showed %d frames after the game over, not about a second" % (shown - over))
    play.tap(shown + 5, PANEL + "/RecoverButton")
    back = play.first_frame(lambda log, _: "the front follower is back" in log, shown, shown + 1500)
    if back is None:
        return problems + ["the video did not bring the front animal back"]
    # The leader draws the route again at its hopping pace; the flock follows once it is drawn.
    log, dump = play.run(back + 75, dump=True)
    trail, head = trail_and_head(log, dump)
    keys = steps_along(trail, head)
    if not keys:
        return problems + ["no redrawn trail to follow from %s: %s" % (head, trail)]
    for i, key in enumerate(keys):
        play.key(back + 75 + 15 * i, key)
    end = back + 75 + 15 * len(keys) + 240
    log, dump = play.run(end, dump=True)
    after = log[log.rfind("the front follower is back"):]
    turn = int(after.split("), turn ")[1].split(" ")[0])
    if "turn %d done, followers 1" % turn not in after:
        problems.append("the resumed turn %d was not finished: %s" % (turn, [l for l in after.splitlines() if "turn" in l]))
    if "game state Playing" not in after or after.count("game state GameOver"):
        problems.append("the game did not play on after the video")
    score = None
    for path, obj in objects(dump.get("persistent", [])):
        score = (component(obj, "ScoreManager") or {}).get("Score", score)
    if score != turn + 1:
        problems.append("the score is %r after the resumed turn %d and the next one's start" % (score, turn))
    if video_log and video_log not in log:
        problems.append("the video did not end as the ad script says (no %r in the log)" % video_log)
    if "AdDisplayer: the rewarded video takes the place" in log:
        problems.append("a first game over had an interstitial due")
    return problems


def check_coins(pawvella):
    """The coin offer adds its 50 to the stored coins, once per panel."""
    play = Play(pawvella)
    over = play.lose(play.enter(), 1)
    shown = play.panel_open(over, ("EarnCoinsButton",))
    _, before = play.run(shown, dump=True)
    play.tap(shown + 5, PANEL + "/EarnCoinsButton")
    earned = play.first_frame(lambda log, _: "the video earned" in log, shown, shown + 1500)
    if earned is None:
        return ["the coin video gave nothing"]
    log, after = play.run(earned + 30, dump=True)
    problems = []
    if coins(after) != coins(before) + 50:
        problems.append("coins went from %r to %r, not up by 50" % (coins(before), coins(after)))
    found = dict(objects(after["objects"]))
    if found.get(PANEL + "/EarnCoinsButton", {}).get("active", True):
        problems.append("the coin offer is still shown after its reward")
    if not found.get(PANEL, {}).get("active", False):
        problems.append("the game-over panel closed after the coin video")
    return problems


def play_three_games(play, restart_after):
    """Three lost games, each ended by the restart button `restart_after` frames after the
    panel shows; returns the frames of the game overs and of the last restart tap."""
    started, overs = play.enter(), []
    for game in range(1, 4):
        over = play.lose(started, game)
        overs.append(over)
        shown = play.panel_open(over)
        tap = shown + restart_after
        play.tap(tap, PANEL + "/RestartButton")
        if game < 3:
            started = play.first_frame(lambda log, _, g=game: log.count("game state Playing") > g, tap, tap + 400)
            if started is None:
                raise RuntimeError("game %d did not start after the restart" % (game + 1))
    return overs, tap


def check_interstitial(pawvella, restart_after, expect_at):
    """Games over 1 and 2 show nothing; the 3rd an interstitial 2 s later, or, while the player
    still chooses on the panel then, once the restart closes it; the next game waits for it."""
    play = Play(pawvella)
    overs, tap = play_three_games(play, restart_after)
    opened = play.first_frame(lambda log, _: "Interstitial ad opening." in log, 140, tap + 600)
    problems = []
    if opened is None:
        return ["no interstitial after the third game over"]
    if opened < overs[2]:
        problems.append("an interstitial opened at frame %d, before the third game over (%d)" % (opened, overs[2]))
    due = overs[2] + 120 if expect_at == "delay" else tap
    if not due <= opened <= due + 4:
        problems.append("the interstitial opened at frame %d, not at %d (game over at %d, restart at %d)" %
                        (opened, due, overs[2], tap))
    log, _ = play.run(tap + 900)
    closed = log.find("Interstitial ad closed.")
    playing = log.rfind("game state Playing")
    if closed < 0 or playing < closed:
        problems.append("the next game did not wait for the interstitial to close")
    return problems


CASES = {
    # A ready video brings the front animal back: the same turn goes on and is finished.
    "recover": lambda p: check_recover(p, None),
    # The video network's video, closed early ("Skipped"), still brings it back.
    "recover_after_a_skipped_video": lambda p: check_recover(p, "trail_video_skipped.json",
                                                             "ads: video pawvella: closed before the end"),
    "earn_coins": check_coins,
    # The third game over's interstitial, 2 s later, after the player restarted within them.
    "interstitial_on_the_third_game_over": lambda p: check_interstitial(p, 30, "delay"),
    # The player is still on the panel 2 s after the game over: the interstitial waits for it.
    "interstitial_waits_for_the_panel": lambda p: check_interstitial(p, 200, "restart"),
}


def check(pawvella, name):
    try:
        return CASES[name](pawvella), ""
    except RuntimeError as error:
        return [str(error)], ""


def main():
    return run_cases(sys.argv, CASES, check)


if __name__ == "__main__":
    sys.exit(main())
