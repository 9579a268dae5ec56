#!/usr/bin/env python3
"""Turns the text sources in assets/ into the files that the game loads."""

import argparse
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from zupassets.jobs import BuildError, run_jobs
from zupassets.manifest import Settings, read_manifests

REPOSITORY = Path(__file__).resolve().parents[2]


def asset_key(text):
    if not re.fullmatch(r"[0-9A-Fa-f]{32}", text):
        raise argparse.ArgumentTypeError("the key must be 32 hex digits")
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, default=REPOSITORY / "assets")
    parser.add_argument("--out", type=Path, default=REPOSITORY / "build/assets")
    parser.add_argument("--work", type=Path, default=REPOSITORY / "build/asset-work",
                        help="holds the fingerprints, and every picture as a plain PNG")
    parser.add_argument("--key", type=asset_key, required=True, help="ZUP_ASSET_KEY")
    options = parser.parse_args()

    settings = Settings(options.out.resolve(), options.work.resolve(), options.key)
    try:
        made = run_jobs(read_manifests(options.source.resolve(), settings), settings)
    except BuildError as error:
        sys.exit(f"asset build: {error}")
    if made:
        print(f"asset build: made {made} files")


if __name__ == "__main__":
    main()
