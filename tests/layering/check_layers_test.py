#!/usr/bin/env python3
"""The layer check against a small tree with one include up or across for every rule, beside
includes that the layers allow."""
import pathlib
import unittest

import check_layers

PLANTED = pathlib.Path(__file__).parent / "planted" / "src"


class CheckLayers(unittest.TestCase):
    def test_every_arrow_up_or_across_is_found_and_nothing_else(self):
        self.assertEqual(sorted(check_layers.violations(PLANTED)), [
            "src/alpha/alpha_series.h:3: alpha -> lowlevel",
            "src/alpha/alpha_series.h:4: alpha -> beta",
            "src/apps/beta.cpp:3: apps -> shell",
            "src/lowlevel/painter.h:3: lowlevel -> shell",
            "src/platform/screen.h:2: platform -> shell",
            "src/shell/menu.h:3: shell -> alpha",
        ])


if __name__ == "__main__":
    unittest.main()
