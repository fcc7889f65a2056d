// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/screens/template_copy.h"

engine::GameObject& copyInPlace(engine::Engine& e, const engine::GameObject& tpl) {
  engine::GameObject& copy = e.instantiate(tpl, tpl.parent(), false);
  // Hidden is how a template waits in the scene; the copy is the one that shows.
  copy.setActive(true);
  return copy;
}
