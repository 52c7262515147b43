#!/usr/bin/env python3
"""Redraws every board, play-interface and map picture under resources/Pictures/ (Python 3 standard
library only):

    python3 scripts/art/make_all.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_boosters
import make_collectibles
import make_cookies
import make_items
import make_map
import make_play_scene
import make_play_ui
import make_rewards
import make_tile_borders
import make_tutorial_art

if __name__ == "__main__":
    make_cookies.main()
    make_items.main()
    make_collectibles.main()
    make_play_scene.main()
    make_play_ui.main()
    make_tile_borders.main()
    make_tutorial_art.main()
    make_boosters.main()
    make_map.main()
    make_rewards.main()
