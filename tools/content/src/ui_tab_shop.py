"""Screen labels of the room's shop tab (LocaleText keys and texts the tab's panels load).

Each entry is (key, (Korean, English, Japanese, Traditional Chinese, Simplified Chinese)), written natively."""

UI = [
]
