#include "games/wordboard/diem.h"

#include <cstdint>
#include <string>

#include "games/wordboard/add_data.h"
#include "progress/record_files.h"
#include "progress/tinhdiem.h"

void diem::start() {
  const int n = addData::diemkn;
  const int points = tinhdiem::Tongdiemtrencau(n);
  const int coins = tinhdiem::TongTienChuaBaoGomVatPham(n);
  const int bonus = tinhdiem::TienBonus(n);
  engine::log(std::to_string(n) + " diem " + std::to_string(points) + " tien " + std::to_string(coins));
  diemchoi->text = std::to_string(points);
  tienchoi->text = std::to_string(coins);
  tinhdiem::themdiem(points);
  tinhdiem::themtien(economy::saturate(static_cast<std::int64_t>(coins) + bonus));
  tongtien->text = std::to_string(ThongTin::layra(ThongTinDau::TongTien));
  cap->text = std::to_string(ThongTin::layra(ThongTinDau::CapDo));
  tongdiem->text = std::to_string(ThongTin::layra(ThongTinDau::TongDiem));
  tienbonus->text = std::to_string(bonus);
  addData::diemkn = 0;
}
