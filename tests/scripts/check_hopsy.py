#!/usr/bin/env python3
"""Scripted checks of the hopping game: runs the program headless on input scripts (one or more
runs sharing a settings folder, for checks across days) and reads what the last run left in its
--dump and what the store holds. Prints one line per problem and "<case> ok" when everything
holds; exit code 1 otherwise.

    check_hopsy.py PAWVELLA CASE        (cases: see CASES below; "all" runs every one)
"""
import os
import sqlite3
import subprocess
import sys
import tempfile

from scene_dump import component, objects, parse_dump, run_cases

HERE = os.path.dirname(os.path.abspath(__file__))
INT, STRING = 0, 2


def run(pawvella, data, scene, frames, script=None, ads=None, date=None, autoplay=False, seed=3):
    command = [pawvella, "--headless", "--seed", str(seed), "--frames", str(frames), "--dump"]
    if scene:
        command += ["--scene", scene]
    for option, value in (("--input", script), ("--ads", ads)):
        if value:
            command += [option, os.path.join(HERE, value)]
    if date:
        command += ["--date", date]
    if autoplay:
        command.append("--autoplay")
    out = subprocess.run(command, env=dict(os.environ, XDG_DATA_HOME=data), capture_output=True, text=True, timeout=240)
    if out.returncode != 0:
        return None, out.stderr, "the run failed (%d): %s" % (out.returncode, out.stderr.strip()[-400:])
    dump = parse_dump(out.stdout)
    return dump, out.stderr, None if dump else "no dump in the output"


def store_path(data):
    return os.path.join(data, "pawvella", "prefs.sqlite3")


def read_store(data):
    if not os.path.exists(store_path(data)):
        return {}
    with sqlite3.connect(store_path(data)) as db:
        return {key: value for key, _type, value in db.execute("select key, type, value from prefs")}


def seed_store(data, values):
    os.makedirs(os.path.dirname(store_path(data)), exist_ok=True)
    with sqlite3.connect(store_path(data)) as db:
        db.execute("create table if not exists prefs( key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                   "WITHOUT ROWID")
        for key, value in values.items():
            db.execute("insert or replace into prefs values (?, ?, ?)", (key, STRING if isinstance(value, str) else INT, value))


class Dump:
    """The last run's objects (scene and persistent) by path."""

    def __init__(self, dump):
        self.scene = dump.get("scene")
        self.found = dict(objects(dump.get("objects", [])))
        self.found.update(objects(dump.get("persistent", [])))

    def field(self, path, type_name, name):
        c = component(self.found.get(path), type_name)
        return None if c is None else c.get(name)

    def active(self, path):
        """Active with every parent."""
        parts = path.split("/")
        for i in range(1, len(parts) + 1):
            o = self.found.get("/".join(parts[:i]))
            if o is None or not o.get("active", True):
                return False
        return True

    def text(self, path):
        return self.field(path, "Text", "text")


def expect(problems, what, got, wanted):
    if got != wanted:
        problems.append("%s is %r, not %r" % (what, got, wanted))


# ---- the cases -------------------------------------------------------------------------------

def main_to_home(pawvella, data):
    dump, _, error = run(pawvella, data, "MainScene", 120, "hopsy_main_to_home.json")
    if error:
        return [error]
    d, problems = Dump(dump), []
    expect(problems, "the scene", d.scene, "Hopsy_Home")
    expect(problems, "the home panel shown", d.active("HopsyViews/Home"), True)
    return problems


def play_starts_a_level(pawvella, data):
    dump, _, error = run(pawvella, data, "Hopsy_Home", 160, "hopsy_play.json")
    if error:
        return [error]
    d, problems = Dump(dump), []
    expect(problems, "the scene", d.scene, "Hopsy_Ingame")
    expect(problems, "the game state", d.field("GameManager", "IngameManager", "ingameState"), 0)
    expect(problems, "the level shown", d.text("HopsyViews/Ingame/Playing/LevelText/Text"), "LEVEL: 1")
    return problems


def revive(pawvella, data, ads, revived):
    dump, log, error = run(pawvella, data, "Hopsy_Ingame", 460, "hopsy_fall_and_revive.json", ads=ads)
    if error:
        return [error]
    d, problems = Dump(dump), []
    if "Hopsy: revive offered" not in log:
        problems.append("no revive was offered after the fall")
    expect(problems, "IsRevived", d.field("GameManager", "IngameManager", "IsRevived"), revived)
    expect(problems, "isCalledback", d.field("Services/Ads", "Tidewell.AdManager", "isCalledback"), False)
    expect(problems, "the game state", d.field("GameManager", "IngameManager", "ingameState"), 0 if revived else 1)
    return problems


def claim(pawvella, data):
    dump, log, error = run(pawvella, data, "Hopsy_Ingame", 900, autoplay=True, seed=1)
    if error:
        return [error]
    problems = []
    claimed = [int(line.split()[2]) for line in log.splitlines() if line.startswith("Hopsy: claimed ")]
    if not claimed:
        return ["the bot claimed nothing"]
    expect(problems, "GameCoins", read_store(data).get("GameCoins"), 200 + sum(claimed))
    return problems


def no_claim_no_coins(pawvella, data):
    """The same level, its end left through the home button before the bot could claim: its
    coins never reach the wallet."""
    dump, log, error = run(pawvella, data, "Hopsy_Ingame", 600, "hopsy_leave_unclaimed.json", autoplay=True, seed=1)
    if error:
        return [error]
    d, problems = Dump(dump), []
    expect(problems, "the scene", d.scene, "Hopsy_Home")
    if "Hopsy: completed level 1" not in log:
        problems.append("the level was not completed")
    if "Hopsy: claimed" in log:
        problems.append("the coins were claimed before the home button was pressed")
    expect(problems, "GameCoins", read_store(data).get("GameCoins"), None)
    return problems


def characters(pawvella, data, coins, script, check):
    seed_store(data, {"GameCoins": coins})
    dump, _, error = run(pawvella, data, "Hopsy_Character", 260, script)
    if error:
        return [error]
    return check(Dump(dump), read_store(data))


def too_poor(d, store):
    problems = []
    expect(problems, "the unlock button shown", d.active("HopsyViews/Character/UnlockButton"), False)
    expect(problems, "the select button shown", d.active("HopsyViews/Character/SelectButton"), False)
    return problems


def bought(d, store):
    problems = []
    expect(problems, "GameCoins", store.get("GameCoins"), 0)
    expect(problems, "Gemmo's key", store.get("Gemmo"), 1)
    expect(problems, "the selected index", store.get("TIDEWELL_CURRENT_CHARACTER"), 1)
    expect(problems, "the scene", d.scene, "Hopsy_Home")
    expect(problems, "the showcase's mesh", d.field("Showcase", "MeshFilter", "sharedMesh"), "meshes/hopsy/Gemmo.json")
    return problems


def price_shown(pawvella, data):
    seed_store(data, {"GameCoins": 100})
    dump, _, error = run(pawvella, data, "Hopsy_Character", 80, "hopsy_pick_second.json")
    if error:
        return [error]
    d, problems = Dump(dump), []
    expect(problems, "the unlock button shown", d.active("HopsyViews/Character/UnlockButton"), True)
    expect(problems, "the price", d.text("HopsyViews/Character/UnlockButton/Price"), "100")
    return problems


def list_snaps(pawvella, data):
    """A drag along the character list ends on an entry: the content stands a whole number of
    entries (cell and spacing, 134 units) from its start."""
    dump, _, error = run(pawvella, data, "Hopsy_Character", 120, "hopsy_drag_list.json")
    if error:
        return [error]
    d, problems = Dump(dump), []
    position = d.field("HopsyViews/Character/List/Content", "RectTransform", "anchoredPosition")
    if not position or position[0] >= 0 or position[0] % 134 != 0:
        problems.append("the list stands at %r after the drag" % (position,))
    return problems


def daily(pawvella, data):
    problems = []
    for date, claimed_days, coins in [("2026-03-01T09:00", 1, 220),     # day 1 at once
                                      ("2026-03-02T08:00", 1, 220),     # day 2 refused 23 h later
                                      ("2026-03-02T09:05", 2, 250)]:    # and claimable 24 h later
        dump, _, error = run(pawvella, data, "Hopsy_Home", 260, "hopsy_daily_claim.json", date=date)
        if error:
            return [error]
        store = read_store(data)
        expect(problems, "days claimed on %s" % date, sum(store.get("CLAIMED_DAY_%d" % i, 0) for i in range(1, 10)),
               claimed_days)
        expect(problems, "GameCoins on %s" % date, store.get("GameCoins"), coins)
        if date == "2026-03-02T08:00":
            label = Dump(dump).text("HopsyViews/Home/DailyReward/Panel/ClaimButton/ClaimText") or ""
            h, m, s = (int(part) for part in label.split(":")) if label.count(":") == 2 else (0, 0, 0)
            if not 3500 < h * 3600 + m * 60 + s <= 3600:
                problems.append("the claim button reads %r an hour before day 2" % label)
    return problems


def last_day(pawvella, data):
    seed_store(data, dict({"CLAIMED_DAY_%d" % i: 1 for i in range(1, 9)}, TIME_DAY_9="2026:2:1:9:0:0"))
    dump, _, error = run(pawvella, data, "Hopsy_Home", 260, "hopsy_daily_claim.json", date="2026-03-01T09:00")
    if error:
        return [error]
    store, problems = read_store(data), []
    expect(problems, "days claimed", sum(store.get("CLAIMED_DAY_%d" % i, 0) for i in range(1, 10)), 0)
    expect(problems, "GameCoins", store.get("GameCoins"), 200 + 250)
    expect(problems, "the claim button", Dump(dump).text("HopsyViews/Home/DailyReward/Panel/ClaimButton/ClaimText"),
           "CLAIM")
    return problems


def back_to_main(pawvella, data, script):
    dump, _, error = run(pawvella, data, "Hopsy_Home", 150, script)
    if error:
        return [error]
    d, problems = Dump(dump), []
    expect(problems, "the scene", d.scene, "MainScene")
    for gone in ("Services", "HopsyViews"):
        if gone in d.found:
            problems.append("%s outlived the mini-game" % gone)
    return problems


def autoplay_from_home(pawvella, data):
    dump, log, error = run(pawvella, data, "Hopsy_Home", 4200, autoplay=True, seed=1)
    if error:
        return [error]
    problems, store = [], read_store(data)
    for line in ("Hopsy bot: presses PlayButton", "Hopsy: completed level 2", "Hopsy bot: presses ClaimButton"):
        if line not in log:
            problems.append("the log has no %r" % line)
    if store.get("TIDEWELL_SAVED_LEVEL", 1) < 3:
        problems.append("the saved level is %r" % store.get("TIDEWELL_SAVED_LEVEL"))
    if store.get("GameCoins", 200) <= 200:
        problems.append("the bot's claims never reached the wallet")
    return problems


CASES = {
    "main_to_home": main_to_home,
    "play_starts_a_level": play_starts_a_level,
    "a_watched_video_revives": lambda p, d: revive(p, d, "hopsy_ads_quick.json", True),
    "a_skipped_video_does_not": lambda p, d: revive(p, d, "hopsy_ads_skipped.json", False),
    "claim_fills_the_wallet": claim,
    "unclaimed_coins_are_lost": no_claim_no_coins,
    "too_poor_for_a_character": lambda p, d: characters(p, d, 90, "hopsy_pick_second.json", too_poor),
    "the_unlock_shows_the_price": price_shown,
    "buying_and_wearing": lambda p, d: characters(p, d, 100, "hopsy_buy_second.json", bought),
    "the_list_snaps": list_snaps,
    "daily_reward_days": daily,
    "daily_reward_last_day": last_day,
    "home_button_to_main": lambda p, d: back_to_main(p, d, "hopsy_back_to_main.json"),
    "escape_to_main": lambda p, d: back_to_main(p, d, "hopsy_escape.json"),
    "autoplay_from_home": autoplay_from_home,
}


def check(pawvella, name):
    with tempfile.TemporaryDirectory() as data:
        return CASES[name](pawvella, data), ""


if __name__ == "__main__":
    sys.exit(run_cases(sys.argv, CASES, check))
