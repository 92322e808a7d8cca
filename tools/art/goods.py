"""Icons of the items that are used up (Atlas/Use): food, toys, cures, the name tag, pouches and
materials. Each is a 128 square."""

import math

import cats
import palette as P
import symbols as S
from svg import Svg, shade

INK = P.INK


def plate(s, cx=64, cy=92, rx=50, ry=14, fill=P.WHITE, rim=P.SKY):
    s.ellipse(cx, cy + 4, rx, ry, fill=shade(fill, 0.12), stroke=INK, sw=4)
    s.ellipse(cx, cy, rx, ry, fill=fill, stroke=INK, sw=4)
    s.ellipse(cx, cy, rx - 10, ry - 5, stroke=rim, sw=3)


def shadow(s, cx=64, cy=112, rx=40):
    s.ellipse(cx, cy, rx, 6, fill=P.SHADOW, opacity=0.12)


def kibble(s):
    shadow(s)
    s.path("M24 66Q24 106 64 106Q104 106 104 66Z", fill=P.CORAL, stroke=INK, sw=4)
    s.ellipse(64, 66, 40, 12, fill="#c98f5e", stroke=INK, sw=4)
    for x, y in ((46, 60), (60, 56), (76, 58), (54, 66), (70, 66), (86, 64)):
        S.fish(s, x, y, 8, fill="#b47745", belly="#d9a066")
    S.paw(s, 64, 88, 9, fill=P.WHITE, ink=P.WHITE)


def milk(s):
    shadow(s)
    plate(s, 64, 96, 46, 12, P.WHITE, P.PINK)
    s.path("M42 40L86 40L92 92Q64 100 36 92Z", fill=P.WHITE, stroke=INK, sw=4)
    s.path("M38 70Q64 78 90 70L92 92Q64 100 36 92Z", fill="#fdf6ec")
    s.rect(46, 24, 36, 18, r=6, fill=P.SKY_DEEP, stroke=INK, sw=4)
    S.heart(s, 64, 58, 9, fill=P.PINK, shine=False)
    for x in (54, 64, 74):
        s.path("M%d 18Q%d 10 %d 4" % (x, x + 5, x), stroke=P.GREY, sw=3, cap="round", opacity=0.7)


def tuna(s):
    shadow(s)
    s.rect(24, 50, 80, 48, r=8, fill="#c9d1d8", stroke=INK, sw=4)
    s.rect(24, 60, 80, 28, fill=P.SKY_DEEP, stroke=INK, sw=3)
    S.fish(s, 64, 74, 16, fill=P.WHITE, belly=P.SKY)
    s.ellipse(64, 50, 40, 10, fill="#e6ebef", stroke=INK, sw=4)
    s.path("M84 44Q100 30 92 22", stroke=INK, sw=5, cap="round")
    s.circle(92, 22, 6, stroke=INK, sw=4)


def chicken(s):
    shadow(s)
    plate(s)
    for x, y, r in ((48, 80, 14), (66, 76, 16), (82, 82, 12), (58, 88, 11)):
        s.ellipse(x, y, r, r * 0.7, fill="#f6e2c4", stroke=INK, sw=3)
        s.path("M%d %dL%d %d" % (x - r * 0.5, y, x + r * 0.4, y - 2), stroke="#e3c69b", sw=2.5, cap="round")
    S.leaf(s, 88, 70, 7, rot=40)


def sardine(s):
    shadow(s)
    for k, (x, y, rot) in enumerate(((58, 70, -20), (70, 62, -10), (64, 82, 5))):
        s.open_group("translate(%d %d) rotate(%d)" % (x, y, rot))
        S.fish(s, 0, 0, 24, fill="#a9b6c4", belly="#d7dee6")
        s.close_group()
    s.path("M30 90Q64 104 98 90", stroke=P.WOOD, sw=8, cap="round")
    s.path("M30 90Q64 104 98 90", stroke=P.WOOD_LIGHT, sw=3, cap="round")


def cream(s):
    shadow(s)
    s.open_group("translate(64 64) rotate(-30)")
    s.rect(-16, -44, 32, 72, r=8, fill=P.PINK, stroke=INK, sw=4)
    s.rect(-16, -20, 32, 22, fill=P.WHITE, stroke=INK, sw=3)
    S.heart(s, 0, -9, 6, fill=P.ROSE, shine=False)
    s.path("M-10 28L10 28L4 44L-4 44Z", fill=P.WHITE, stroke=INK, sw=3.5)
    s.close_group()
    s.path("M84 96Q96 90 100 100Q96 110 84 104Z", fill="#fff3e0", stroke=INK, sw=3)


def bonito(s):
    shadow(s)
    plate(s, rim=P.CORAL)
    for x, y, rot in ((48, 80, -20), (62, 74, 10), (76, 80, 30), (56, 86, 50), (72, 88, -10), (84, 74, 0)):
        s.open_group("translate(%d %d) rotate(%d)" % (x, y, rot))
        s.path("M-10 0Q0 -8 10 0Q0 6 -10 0Z", fill="#f1b48c", stroke=INK, sw=2)
        s.close_group()
    for x, y in ((52, 50), (70, 42), (84, 54)):
        s.path("M%d %dQ%d %d %d %d" % (x - 6, y, x, y - 10, x + 6, y), fill="#f6c9a9", stroke=INK, sw=2)


def shrimp(s):
    shadow(s)
    s.path("M40 44Q90 30 96 70Q98 96 70 100Q60 94 66 86Q84 84 80 68Q74 52 44 60Z", fill="#f6a39a", stroke=INK, sw=4)
    for k in range(4):
        s.path("M%d %dQ%d %d %d %d" % (58 + k * 9, 46 + k * 2, 62 + k * 9, 56 + k * 4, 58 + k * 8, 64 + k * 4),
               stroke="#e07d73", sw=3, cap="round")
    s.path("M66 96Q52 104 48 96Q58 88 66 90Z", fill="#e07d73", stroke=INK, sw=3)
    s.circle(46, 50, 3.5, fill=INK)
    s.path("M40 46Q24 30 20 36M42 52Q22 50 18 58", stroke=INK, sw=2.5, cap="round")


def salmon(s):
    shadow(s)
    plate(s, rim=P.GOLD)
    s.path("M30 78Q40 54 70 56Q96 58 100 74Q96 90 64 92Q36 92 30 78Z", fill="#f39b6d", stroke=INK, sw=4)
    for x in (46, 60, 74, 88):
        s.path("M%d 62Q%d 74 %d 88" % (x, x - 6, x), stroke=P.WHITE, sw=3, cap="round", opacity=0.8)
    s.path("M44 64L52 60M66 60L76 62", stroke="#b5623f", sw=4, cap="round")
    S.leaf(s, 96, 86, 7, rot=-30)


def turkey(s):
    shadow(s)
    plate(s, cy=94, rim=P.CORAL)
    s.ellipse(64, 72, 36, 24, fill="#d9924f", stroke=INK, sw=4)
    s.ellipse(56, 64, 16, 8, fill="#eab37b", opacity=0.8)
    for sgn in (-1, 1):
        s.path("M%d 80Q%d 62 %d 50" % (64 + sgn * 24, 64 + sgn * 42, 64 + sgn * 40), stroke=INK, sw=10, cap="round")
        s.path("M%d 80Q%d 62 %d 50" % (64 + sgn * 24, 64 + sgn * 42, 64 + sgn * 40), stroke="#c98046", sw=5,
               cap="round")
        s.circle(64 + sgn * 40, 48, 7, fill=P.WHITE, stroke=INK, sw=3)
    s.circle(36, 94, 6, fill=P.LEAF, stroke=INK, sw=2)
    s.circle(92, 94, 6, fill=P.CORAL, stroke=INK, sw=2)


def sashimi(s):
    shadow(s)
    s.rect(18, 74, 92, 26, r=8, fill="#3d3a45", stroke=INK, sw=4)
    s.rect(22, 70, 84, 22, r=6, fill="#55505e", stroke=INK, sw=3)
    for k, c in enumerate(("#f39b8a", "#f39b8a", "#f6b4a0", "#e88477")):
        s.path("M%d 82Q%d 58 %d 56L%d 82Z" % (30 + k * 18, 32 + k * 18, 46 + k * 18, 50 + k * 18), fill=c, stroke=INK,
               sw=2.5)
    S.leaf(s, 96, 72, 8, rot=60)


def feast(s):
    shadow(s, rx=48)
    s.ellipse(64, 90, 56, 20, fill=P.GOLD, stroke=INK, sw=4)
    s.ellipse(64, 86, 50, 16, fill=P.WHITE, stroke=INK, sw=3)
    S.fish(s, 48, 76, 18, fill=P.CORAL, belly=P.PEACH)
    S.fish(s, 80, 74, 18, fill=P.SKY_DEEP)
    S.fish(s, 64, 64, 16, fill="#a9b6c4", belly="#d7dee6")
    S.crown(s, 64, 36, 18)


def feather(s):
    s.path("M30 104L80 40", stroke=INK, sw=8, cap="round")
    s.path("M30 104L80 40", stroke=P.WOOD_LIGHT, sw=4, cap="round")
    s.path("M80 40Q110 40 106 20Q100 10 86 14Q70 20 80 40Z", fill=P.TEAL, stroke=INK, sw=3.5)
    s.path("M80 40Q96 28 100 18", stroke=P.WHITE, sw=2.5, cap="round")
    s.path("M80 40Q90 60 74 62Q62 58 70 46Z", fill=P.CORAL, stroke=INK, sw=3)
    s.path("M80 40Q66 30 58 36Q58 48 72 46Z", fill=P.BUTTER, stroke=INK, sw=3)


def jingle(s):
    shadow(s)
    S.ball(s, 64, 66, 38, fill=P.SKY_DEEP, band=P.WHITE)
    for k in range(5):
        a = k * 2 * math.pi / 5
        s.circle(64 + math.cos(a) * 24, 66 + math.sin(a) * 24, 7, stroke=P.WHITE, sw=3, opacity=0.7)
    s.circle(64, 66, 12, fill=P.GOLD, stroke=INK, sw=3)
    s.line(58, 70, 70, 70, INK, 2.5)


def mouse(s):
    shadow(s)
    s.path("M96 80Q118 84 112 104Q108 112 98 106", stroke=INK, sw=4, cap="round")
    s.path("M24 86Q30 50 66 50Q100 52 100 86Z", fill="#b8a9c7", stroke=INK, sw=4)
    s.circle(44, 52, 12, fill="#b8a9c7", stroke=INK, sw=4)
    s.circle(44, 52, 6, fill=P.PINK)
    s.circle(34, 74, 3.5, fill=INK)
    s.circle(22, 84, 4, fill=P.PINK, stroke=INK, sw=2)
    for k in range(3):
        s.line(64 + k * 10, 58, 58 + k * 10, 84, "#9d8cb0", 3)
    S.leaf(s, 80, 40, 8, rot=30)


def yarn(s):
    shadow(s)
    cats.yarn(s, 64, 62, r=38)


def rod(s):
    s.path("M20 110L76 24", stroke=INK, sw=8, cap="round")
    s.path("M20 110L76 24", stroke=P.WOOD, sw=4, cap="round")
    s.path("M76 24Q104 30 100 70", stroke=INK, sw=2)
    s.open_group("translate(100 86) rotate(90)")
    S.fish(s, 0, 0, 18, fill=P.CORAL, belly=P.PEACH)
    s.close_group()
    S.star(s, 40, 40, 8, fill=P.GOLD, shine=False)


def drops(s):
    shadow(s)
    s.rect(40, 52, 48, 56, r=12, fill=P.LEAF, stroke=INK, sw=4)
    s.rect(44, 68, 40, 24, r=4, fill=P.CREAM, stroke=INK, sw=3)
    S.leaf(s, 64, 80, 8, rot=20)
    s.rect(54, 36, 20, 18, r=3, fill=P.WHITE, stroke=INK, sw=3.5)
    s.ellipse(64, 28, 12, 12, fill=P.CORAL, stroke=INK, sw=3.5)
    S.drop(s, 96, 40, 9)


def medicine(s):
    shadow(s)
    s.rect(36, 46, 56, 62, r=10, fill=P.WHITE, stroke=INK, sw=4)
    s.rect(32, 30, 64, 20, r=6, fill=P.CORAL, stroke=INK, sw=4)
    s.rect(56, 62, 16, 36, r=3, fill=P.CORAL)
    s.rect(46, 72, 36, 16, r=3, fill=P.CORAL)
    s.open_group("translate(98 96) rotate(-30)")
    s.rect(-14, -7, 28, 14, r=7, fill=P.SKY, stroke=INK, sw=3)
    s.rect(0, -7, 14, 14, r=0, fill=P.WHITE)
    s.rect(-14, -7, 28, 14, r=7, stroke=INK, sw=3)
    s.close_group()


def tonic(s):
    shadow(s)
    s.open_group("translate(64 64) rotate(30)")
    s.rect(-18, -40, 36, 70, r=8, fill=P.HONEY, stroke=INK, sw=4)
    s.rect(-18, -16, 36, 24, fill=P.WHITE, stroke=INK, sw=3)
    S.star(s, 0, -4, 8, fill=P.CORAL, shine=False)
    s.rect(-8, 30, 16, 14, r=3, fill=P.CORAL, stroke=INK, sw=3.5)
    s.close_group()
    S.sparkle(s, 26, 30, 9, P.GOLD)


def name_tag(s):
    s.path("M20 60L44 34L108 34L108 86L44 86Z", fill=P.BUTTER, stroke=INK, sw=4)
    s.circle(38, 60, 6, fill=P.WHITE, stroke=INK, sw=3)
    s.path("M32 60Q12 40 20 24Q30 34 32 60", stroke=P.CORAL, sw=4, cap="round")
    for y in (52, 68):
        s.line(56, y, 96, y, P.GOLD_DEEP, 4)
    S.paw(s, 96, 80, 6, fill=P.CORAL)


def pouch(s, gem):
    shadow(s)
    S.bag(s, 64, 70, 40, fill=P.PLUM if gem else "#c98f5e")
    s.path("M46 44Q64 50 82 44", stroke=P.GOLD, sw=5, cap="round")
    if gem:
        S.gem(s, 64, 78, 16)
    else:
        S.coin(s, 64, 78, 16)


def ribbon(s):
    for sgn in (-1, 1):
        s.path("M64 64L%d 40Q%d 64 %d 88Z" % (64 + sgn * 46, 64 + sgn * 54, 64 + sgn * 46), fill=P.PINK, stroke=INK,
               sw=4)
        s.path("M64 64L%d 108L%d 100L%d 110Z" % (64 + sgn * 16, 64 + sgn * 26, 64 + sgn * 34), fill=P.ROSE,
               stroke=INK, sw=3.5)
    s.circle(64, 64, 12, fill=P.ROSE, stroke=INK, sw=4)


def bell(s):
    shadow(s)
    s.circle(64, 64, 36, fill="#dfe3ea", stroke=INK, sw=4)
    s.path("M30 62Q64 74 98 62", stroke=INK, sw=3)
    s.circle(64, 80, 7, fill=INK)
    s.line(64, 80, 64, 96, INK, 4)
    s.path("M44 44Q54 34 66 34", stroke=P.WHITE, sw=5, cap="round")
    s.rect(56, 22, 16, 10, r=4, fill=P.GOLD, stroke=INK, sw=3)


def charm(s):
    s.path("M64 8L64 30", stroke=P.GOLD, sw=3)
    s.circle(64, 30, 5, stroke=P.GOLD, sw=3)
    S.star(s, 64, 72, 38, fill=P.BUTTER)
    s.circle(64, 72, 50, fill=P.BUTTER, opacity=0.25)
    S.sparkle(s, 100, 36, 8, P.GOLD)
    S.sparkle(s, 28, 104, 6, P.GOLD)


ICONS = {
    "food_kibble": kibble, "food_milk": milk, "food_tuna_can": tuna, "food_chicken": chicken,
    "food_sardine": sardine, "food_cream": cream, "food_bonito": bonito, "food_shrimp": shrimp,
    "food_salmon": salmon, "food_turkey": turkey, "food_sashimi": sashimi, "food_feast": feast,
    "toy_feather": feather, "toy_ball": jingle, "toy_mouse": mouse, "toy_yarn": yarn, "toy_fishing_rod": rod,
    "heal_herb": drops, "heal_medicine": medicine, "heal_tonic": tonic, "ticket_rename": name_tag,
    "pocket_gold": lambda s: pouch(s, False), "pocket_gem": lambda s: pouch(s, True),
    "mat_ribbon": ribbon, "mat_bell": bell, "mat_star_charm": charm,
}


def build(out, items):
    for item in items:
        if item["type"] in ("Furniture", 3):
            continue
        s = Svg(128)
        ICONS[item["id"]](s)
        out[item["iconName"]] = s.text()
    return out
