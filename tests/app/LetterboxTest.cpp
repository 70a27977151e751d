#include <gtest/gtest.h>

#include "app/Letterbox.h"

namespace brivolt {
namespace {

TEST(Letterbox, KeepsThePictureBetweenTheNarrowestAndTheWidestShape) {
    EXPECT_EQ(Letterbox({540, 960}).screenSize(), Vec2(540, 960));
    EXPECT_EQ(Letterbox({1920, 1080}).screenSize(), Vec2(810, 1080));
    EXPECT_EQ(Letterbox({450, 2000}).screenSize(), Vec2(450, 1050));
}

TEST(Letterbox, ATouchFindsTheSamePlaceAfterAResize) {
    Letterbox box({540, 960});
    EXPECT_EQ(box.ToScreen({100, 60}), Vec2(100, 900));

    box.Resize({1000, 480});
    EXPECT_EQ(box.viewport().x, 365);
    EXPECT_EQ(box.viewport().width, 270);
    EXPECT_EQ(box.ToScreen({415, 30}), Vec2(100, 900));
    EXPECT_EQ(box.ToWindow({100, 900}), Vec2(415, 30));
}

}  // namespace
}  // namespace brivolt
