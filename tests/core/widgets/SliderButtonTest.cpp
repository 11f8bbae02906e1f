/*
 * Tests a slider used as an on/off switch whose state is stored under a preference key and drives
 * the device's haptics. Each test has its own scratch folder and store, and a press must change
 * slider, store and haptics together.
 */
#include "core/PlayerPrefsUtility.h"
#include "core/widgets/SliderButton.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "platform/android/RecordingDevice.h"

#include <gtest/gtest.h>

#include <optional>

class SliderButtonTest : public ::testing::Test {
 protected:
  SliderButtonTest() : store(folder.path()) { PlayerPrefsUtility::SetStore(&store); }
  // The destructor body runs before the members are destroyed, so the utility lets go of the store
  // while it still exists.
  ~SliderButtonTest() override { PlayerPrefsUtility::SetStore(nullptr); }

  // Write any stored value before calling this, since the switch takes its starting position from
  // the store.
  SliderButton& make() {
    engine::Engine::LifecycleBatch batch(t.engine());
    auto& canvas = engine::ui::Canvas::createRoot("Canvas");
    engine::ui::Slider& slider = engine::ui::createSlider(canvas.gameObject(), "Vibration");
    slider.setWholeNumbers(true);
    auto& button = slider.gameObject().addComponent<SliderButton>();
    button.playerPrefsStateKey = "VibrationState";
    return button;
  }
  bool haptics() { return platform::android::Android::current().recorder()->hapticsEnabled; }

  engine::testing::TestEngine t;
  engine::testing::ScratchFolder folder;
  engine::PreferenceStore store;
};

TEST_F(SliderButtonTest, StartsFromTheStoredValueAndAPressStoresThePositionChosen) {
  store.setInt("VibrationState", 1);
  SliderButton& button = make();
  EXPECT_EQ(button.slider->value(), 1);

  button.OnPressed();  // the player switches it off
  EXPECT_EQ(button.slider->value(), 0);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(store.getInt("VibrationState", -1), 0);
  EXPECT_FALSE(haptics());

  button.OnPressed();
  EXPECT_EQ(button.slider->value(), 1);
  EXPECT_EQ(store.getInt("VibrationState", -1), 1);
  EXPECT_TRUE(haptics());
}

TEST_F(SliderButtonTest, WithNothingStoredItStartsOff) {
  SliderButton& button = make();
  EXPECT_EQ(button.slider->value(), 0);
  // A missing key counts as off, so the first press stores 1.
  button.OnPressed();
  EXPECT_EQ(store.getInt("VibrationState", -1), 1);
}
