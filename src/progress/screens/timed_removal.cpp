#include "progress/screens/timed_removal.h"

engine::Routine RemoveAfter::removal() {
  co_await engine::waitSeconds(seconds);
  engine().destroy(gameObject());
}
