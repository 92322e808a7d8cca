"""The objects the room screen's panels find by path: the generator refuses to write a layout in
which one of them is missing. Paths are relative to the scene's root objects."""

import lobby
import lobby_npc
import tab_charge
import tab_inventory
import tab_job
import tab_manage
import tab_shop

TOP = "Root/TopPnl/"
PROFILE = TOP + "tpnl_roominfo/pnl_profile/"
LEVELUP = TOP + "tpnl_progress/pnl_catinfo/"
CEN = "Root/CenPnl/"
BOT = "Root/BotPnl/"


def _under(prefix, paths):
    return [prefix + p for p in paths.split()]


def _pages(dialog, paths):
    return _under(CEN + dialog + "/", paths)


FIELD = ["Root", "Root/EventBubble", "Root/Default", "Root/PetHeart", "Root/PetMeow", "Root/PetPurr"]

TABS = ([BOT + "tbtn_inventory/pnl_inventory/" + p for p in tab_inventory.CONTRACT]
        + [BOT + "tbtn_shop/pnl_shop/" + p for p in tab_shop.CONTRACT]
        + [BOT + "tbtn_job/pnl_job/" + p for p in tab_job.CONTRACT]
        + [BOT + "tbtn_charging/pnl_charging/" + p for p in tab_charge.CONTRACT]
        + [BOT + "tbtn_managing/pnl_managing/" + p for p in tab_manage.CONTRACT]
        + [BOT + t + "/img_dot" for t in ("tbtn_job", "tbtn_managing")])

# the system-message and reward dialogs, in the room and in the lobby
SYSTEM_MSG = "Panel/Text"
REWARD = """pnl_reward_item pnl_reward_item/img_item pnl_reward_item/Text pnl_reward_heart pnl_reward_heart/txt_heart
    pnl_reward_gold pnl_reward_gold/txt_gold pnl_reward_gem pnl_reward_gem/txt_gem Panel Panel/Text"""
LOBBY = (_under("Root/pnl_system_msg/", SYSTEM_MSG) + _under("Root/pnl_reward_lobby/", REWARD) + lobby.PATHS
         + lobby_npc.PATHS)

OVERLAY = (
    _under(TOP, """tpnl_roominfo/pnl_room_number/txt_roomnumber tpnl_roominfo/pnl_catname/txt_catname
        pnl_currency/pnl_gem/Text pnl_currency/pnl_gold/Text pnl_currency/pnl_heart/Text
        tpnl_progress/pnl_hunger/gage_hunger/Background/Fill tpnl_progress/pnl_hunger/gage_hunger/pnl_ratio/txt_ratio
        tpnl_progress/pnl_catlevel/gage_level/Background/Fill tpnl_progress/pnl_catlevel/pnl_text/Text/txt_level
        tpnl_progress/pnl_catlevel/gage_level/pnl_ratio/txt_ratio""")
    + _under("Root/SubBotPnl/", "tbtn_toLobby tbtn_memo tbtn_memory tbtn_peddler tbtn_ad tbtn_catgod tbtn_job tbtn_achiev")
    + _under(PROFILE, """pnl_letterlist pnl_foodlist pnl_head/img_cat pnl_head/info_cat/pbl_catname/txt_right/txt_catname
        pnl_head/info_cat/pbl_gender/txt_right/txt_gender pnl_head/info_cat/pbl_catlevel/txt_right/txt_catlv
        pnl_letterlist/img_bg/Scroll_View_1/Viewport/Content/slot_letter/txt_letter
        pnl_letterlist/img_bg/Scroll_View_2/Viewport/Content/slot_letter/txt_letter
        pnl_foodlist/img_bg/Scroll_View/Viewport/Content/slot_food/img_border/txt_foodname""")
    + [PROFILE + "pnl_detail/pnl_list (%d)/txt_right/Text" % i for i in range(1, 10)]
    + [PROFILE + "pnl_foodlist/img_bg/Scroll View/Viewport/Content/slot_food/img_border/" + p for p in
       ("txt_count", "img_foodicon", "Fill Area/Fill", "Fill Area/txt_score", "btn_replay", "btn_replay/Text")]
    + _under(LEVELUP, """pnl_needcurrency/pnl_needgold/txt_current pnl_needcurrency/pnl_needgold/txt_need
        pnl_needcurrency/pnl_needgem/txt_current pnl_needcurrency/pnl_needgem/txt_need
        pnl_lvinfo_title/btn_levelup pnl_lvinfo_title/levelup_aleart pnl_lvinfo_title/txt_catexp_tltle
        pnl_needaction/pnl_title_finish pnl_needitem/pnl_title_finish pnl_maxlevel
        pnl_needitem/pnl_list/slot_needitem/img_icon pnl_needitem/pnl_list/slot_needitem/txt_itemname
        pnl_needitem/pnl_list/slot_needitem/txt_slash/txt_current pnl_needitem/pnl_list/slot_needitem/txt_slash/txt_need""")
    + [LEVELUP + "pnl_needaction/pnl_list/pnl_%s/txt_slash/%s" % (row, t)
       for row in ("gainheart", "talkcount", "walkcount", "feedcount") for t in ("txt_current", "txt_need")]
    + _under("Root/BotPnl/", """tbtn_charging/pnl_charging tbtn_inventory/pnl_inventory tbtn_job/pnl_job
        tbtn_managing/pnl_managing tbtn_shop/pnl_shop tbtn_managing/pnl_managing/pnl_manage_btns/btn_achiv""")
    + _pages("popup_system_msg", SYSTEM_MSG)
    + _pages("popup_reward", REWARD)
    + _pages("popup_gem_purchase", "pnl_gempk/Text pnl_sysMsg/txt_msg")
    + _pages("popup_furniture_feedback", """pnl_for_furniture_feedback/slot_potrait/img_face
        pnl_for_furniture_feedback/slot_potrait/img_nametag/txt_name pnl_for_furniture_feedback/txt_speak""")
    + _pages("popup_letter", "img_slot/img_letter pnl_letter/Text")
    + _pages("popup_levelup", "pnl_levelup/Text pnl_price/pnl_gold pnl_price/pnl_gold/Text pnl_price/pnl_gem "
             "pnl_price/pnl_gem/Text pnl_price/pnl_heart pnl_price/pnl_heart/Text")
    + _pages("popup_place_now", "img_item txt_name")
    + _pages("popup_levelup_done", "img_glow img_cat pnl_levelup/Text pnl_news "
             + " ".join("pnl_news/line_%d/%s" % (i, p) for i in range(3) for p in ("img_icon", "Text")))
    + _pages("popup_food", """pnl_foodfeedback/slot_potrait/img_face pnl_food/main_food/img_food
        pnl_food/main_food/gage/fill pnl_food/main_food/gage/txt_score pnl_food/main_food/cat_eat
        pnl_foodfeedback/slot_potrait/img_nametag/txt_name pnl_foodfeedback/txt_speak""")
    + _pages("popup_drug", "pnl_drug/Text pnl_sysMsg/txt_toy")
    + _pages("popup_goldpk", "pnl_goldpk/Text pnl_sysMsg/txt_toy")
    + _pages("popup_gempk", "pnl_gempk/Text pnl_sysMsg/txt_toy")
    + _pages("popup_toy", "toyGroup/toy_feather/catGroup/cat1")
    + _pages("popup_cat_naming", "pnl_for_input/InputField pnl_for_input/InputField/btn_enter pnl_for_input/target_face")
    + _pages("popup_preview", "equipz pnl_confirm_popout")
    + _pages("popup_talk", """pnl_for_talk/slot_potrait/img_face pnl_for_talk/slot_potrait/img_nametag/txt_name
        pnl_for_talk/txt_speak pnl_for_talk/pnl_selection pnl_for_talk/pnl_selection/btn_selection/txt_selection
        img_next""")
    + _pages("popup_walk", """pnl_for_walk/slot_bg/img_walkbg pnl_for_walk/img_placename/txt_placename
        pnl_for_walk/slot_bg/img_obj pnl_for_walk/pnl_forComment/Text""")
    + _under(CEN, "pnl_quit_popout pnl_quit_popout/confirm_quit pnl_shop_reset_popout/confirm_shop_reset")
    + TABS
)


def missing(root, paths):
    """The paths of `paths` that do not resolve from the object `root` (first child by name)."""
    out = []
    for path in paths:
        node = root
        for step in path.replace("Scroll_View", "Scroll View").split("/"):
            node = next((c for c in node.get("children", []) if c["name"] == step), None)
            if node is None:
                out.append(path)
                break
    return out
