#include <gtest/gtest.h>
TEST(FichaApertura, Placeholder) {}
