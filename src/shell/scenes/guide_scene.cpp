// SPDX-License-Identifier: GPL-3.0-or-later
// The guide: a page per game telling how it is played.

#include "shell/guide.h"
#include "shell/loading.h"
#include "shell/navigation.h"
#include "shell/scenes/common.h"
#include "shell/scenes/scenes.h"

namespace shell {

using namespace kit;

// The table is built on the first call and the same const vector is returned from then on, so
// callers can keep a reference to it. An entry gives the heading, the picture's path and the body
// text, in the field order of GuidePage. There are seven pages, and their order here is their
// order by index.
const std::vector<GuidePage>& guidePages() {
  // The bodies are joined from adjacent string literals, so a line that runs on needs its trailing
  // space: without it "câu " and "đúng" in the first page would become one word. Two newlines
  // leave a blank line between paragraphs. The figures quoted, such as 3 listens, 10 seconds or 20
  // cards, are plain text with no link to the games, so a change to a game's rules has to be
  // repeated here.
  static const std::vector<GuidePage> pages = {
      {"Chào bạn!", "images/logo.svg",
       "Fernwick giúp bạn học từ vựng tiếng Anh qua bốn trò chơi.\n\n"
       "Mỗi câu trả lời đúng cho bạn điểm và xu. Điểm giúp bạn lên cấp; cấp càng cao, mỗi câu "
       "đúng càng được nhiều điểm và xu hơn.\n\n"
       "Bấm \"Chơi ngay\" ở trang chủ để chọn trò chơi."},
      {"Nghe chọn nghĩa", "images/menu_meaning.svg",
       "Gõ số xu bạn muốn cược (không quá số xu bạn có), rồi chọn 5, 10 hoặc 15 câu.\n\n"
       "Bấm vào loa để nghe một từ tiếng Anh: mỗi câu được nghe tối đa 3 lần. Năm nút mang "
       "nghĩa tiếng Việt trôi qua màn hình: chạm vào nút có nghĩa đúng.\n\n"
       "Bạn có 10 giây cho mỗi câu. Đúng hết mọi câu thì thắng số xu đã cược; sai một câu "
       "hoặc hết giờ thì mất số xu đó."},
      {"Hoa chữ cái", "images/menu_spelling.svg",
       "Chọn 5, 10 hoặc 15 từ. Màn hình cho bạn nghĩa tiếng Việt và số chữ cái của từ tiếng Anh.\n\n"
       "Những bông hoa mang chữ cái rơi xuống: chạm vào chúng theo đúng thứ tự để đánh vần từ. "
       "Nút xoá bỏ chữ vừa chọn, nút tiếp theo chuyển sang từ khác.\n\n"
       "Mỗi từ đúng cho điểm và xu. Hãy đánh vần hết các từ trước khi đồng hồ về 0."},
      {"Chú heo", "images/menu_pig.svg",
       "Chọn 5, 10 hoặc 15 câu. Bấm loa để nghe một từ tiếng Anh.\n\n"
       "Ba chú heo chạy lên chạy xuống, mỗi chú mang một từ; ba nút bên dưới mang đúng ba từ đó. "
       "Chạm vào nút có từ bạn nghe được, hoặc dùng bốn mũi tên dẫn bạn nhỏ chạm vào chú heo "
       "mang từ ấy.\n\n"
       "Mỗi câu đúng cho điểm và xu."},
      {"Tìm cặp từ", "images/menu_board.svg",
       "Bàn chơi có 20 thẻ: 10 từ tiếng Anh và 10 nghĩa tiếng Việt của chúng.\n\n"
       "Chạm vào một từ rồi chạm vào nghĩa của nó (hoặc ngược lại) để ghép thành cặp. Cặp đúng "
       "sẽ biến mất và cho bạn một điểm.\n\n"
       "Ghép đủ 10 cặp trước khi hết giờ để thắng."},
      {"Cửa hàng và vật phẩm", "images/icon_shop.svg",
       "Dùng xu để mua thêm giờ (+5, +10, +15 giây) hoặc nhân xu (x2, x3, x4) trong Cửa hàng ở "
       "trang chủ.\n\n"
       "Trước khi chơi Hoa chữ cái, Chú heo hoặc Tìm cặp từ, hãy chọn vật phẩm ở màn hình bắt đầu. "
       "Vật phẩm đã chọn sẽ được dùng trong lượt chơi tiếp theo."},
      {"Từ của riêng bạn", "images/icon_dict.svg",
       "Các trò chơi lấy từ của bạn trước, rồi thêm từ có sẵn.\n\n"
       "Trên máy tính, thêm từ bằng lệnh:\n"
       "fernwick words add apple \"quả táo\"\n"
       "hoặc nhập cả danh sách từ một tệp CSV:\n"
       "fernwick words import tu_cua_toi.csv"},
  };
  return pages;
}

// Both scripts are put on Manager before the widgets exist, because the buttons bind to them by
// reference. The widgets are then stored in the scripts' fields as they are made. No page is
// written in here: the picture, title, text and number are created bare, and GuidePages holds the
// pointers to them.
void buildGuide(engine::Engine& e) {
  addAudioManager(e, "AudioManager", "");
  auto& manager = e.createObject("Manager");
  auto& info = manager.addComponent<ButtonInfo>();
  auto& guide = manager.addComponent<GuidePages>();

  auto& ui = canvas(e);
  background(e, ui, "images/bg_plain.svg");
  label(e, &ui,
        {.name = "Title",
         .text = "Hướng dẫn",
         .position = {0, 830, 0},
         .size = {900, 120},
         .fontSize = 86,
         .bold = true});
  // The card is 1380 high around y 40, so it reaches from 730 down to -650. The paging buttons,
  // 140 high around -740, begin at -670 and so stay clear of it.
  auto& card =
      image(e, &ui,
            {.name = "Page", .sprite = "images/panel.svg", .position = {0, 40, 0}, .size = {960, 1380}})
          .gameObject();
  guide.pagePicture = &image(e, &card, {.name = "pagePicture", .position = {0, 500, 0}, .size = {260, 260}});
  guide.pageTitle = &label(
      e, &card,
      {.name = "pageTitle", .position = {0, 300, 0}, .size = {860, 110}, .fontSize = 66, .bold = true});
  // Left and top alignment keep the first line in the same place whatever the length of the page.
  // The box runs from 230 to -630 in the card's own coordinates, inside the card's lower edge at
  // -690.
  guide.pageText = &label(e, &card,
                          {.name = "pageText",
                           .position = {0, -200, 0},
                           .size = {840, 860},
                           .fontSize = 44,
                           .halign = engine::HAlign::Left,
                           .valign = engine::VAlign::Top});
  guide.pageNumber = &label(
      e, &ui,
      {.name = "pageNumber", .position = {0, -740, 0}, .size = {200, 90}, .fontSize = 50, .bold = true});

  boundButton(e, &ui,
              {.name = "Previous",
               .sprite = "images/button_blue.svg",
               .text = "Trước",
               .position = {-330, -740, 0},
               .size = {380, 140},
               .fontSize = 48,
               .icon = "images/icon_prev.svg"},
              guide, &GuidePages::Previous);
  // No sprite is named, so the button takes the default of its parameter struct.
  boundButton(e, &ui,
              {.name = "Next",
               .text = "Tiếp",
               .position = {330, -740, 0},
               .size = {380, 140},
               .fontSize = 48,
               .icon = "images/icon_next.svg"},
              guide, &GuidePages::Next);
  boundButton(e, &ui,
              {.name = "LoadSceneInfo",
               .sprite = "images/button_orange.svg",
               .text = "Trang chủ",
               .position = {0, -880, 0},
               .size = {440, 130},
               .fontSize = 50,
               .icon = "images/icon_home.svg"},
              info, &ButtonInfo::LoadSceneInfo);
  // Built last, which makes it the last child of the canvas and so puts it in front of the page
  // and its buttons.
  info.ProgressBar = &buildLoadingPanel(e, ui);
}

}  // namespace shell
