"""Talks to build/drive, for the tools that take pictures of the game."""

import json
import subprocess
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "build"


class Drive:
    """A running game. Call it with a command: `do("tap", "Rank")`."""

    def __init__(self, *options, **prefs):
        self.process = subprocess.Popen(
            [BUILD / "drive", *options], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True
        )
        regular = {"AwalanBangetInstallGame": 1, "TutorialSelesai": 1, "KarakterTelahBeli0": 1,
                   "KarakterAktif": 0, "CameraZoom": 0.0}
        for key, value in (regular | prefs).items():
            self("pref", key, value)

    def __call__(self, *command):
        print(json.dumps(command), file=self.process.stdin, flush=True)
        answer = json.loads(self.process.stdout.readline())
        if not answer["ok"]:
            raise SystemExit(answer["error"])
        return answer

    def names_by_tag(self):
        return {each["tag"]: each["name"] for each in self("objects")["objects"]}
