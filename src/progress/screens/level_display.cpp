#include "progress/screens/level_display.h"

#include "progress/record_files.h"

void SetTien::start() {
  if (textien) textien->text = std::to_string(ThongTin::layra(ThongTinDau::TongTien));
}
