// The fixture of the dialog tests (link the library): an owner window placed off-centre with odd
// sizes, so that every halving of the centring matters, and the library's settings put back to
// their initial state after each test.
#ifndef TANDREL_TESTS_DRIVER_OWNED_DIALOGS_H
#define TANDREL_TESTS_DRIVER_OWNED_DIALOGS_H

#include <gtest/gtest.h>

#include <memory>

#include "tandrel.h"
#include "test_support.h"
#include "utf.h"

namespace tandrel_test {

class OwnedDialogs : public ::testing::Test {
 protected:
  explicit OwnedDialogs(RECT place = {101, 77, 603, 389}) : place_(place) {}
  void SetUp() override {
    // place_ holds the position and the size.
    owner_ = std::make_unique<OwnerWindow>(place_.left, place_.top, place_.right, place_.bottom);
    widget_set_owner(owner_->id_text().c_str());
    widget_set_caption("");
    // The icon path cannot be emptied; one that no longer names anything has the same effect.
    TempDir soon_gone;
    widget_set_icon(utf8(soon_gone.path()).c_str());
    ASSERT_EQ(widget_get_icon(), utf8(soon_gone.path()));
  }
  void TearDown() override {
    widget_set_owner("0");
    widget_set_caption("");
    const char* defaults[] = {"Abort", "Ignore", "OK", "Cancel", "Yes", "No", "Retry"};
    for (int i = 0; i < 7; ++i) widget_set_button_name(i, defaults[i]);
  }
  std::unique_ptr<OwnerWindow> owner_;

 private:
  RECT place_;
};

}  // namespace tandrel_test

#endif
