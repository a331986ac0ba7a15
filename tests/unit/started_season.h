// The fixture of the unit tests: the program's start-up as schedule_main does
// it (the season record, the league checks that also set the division
// membership), for the season the test is built with.
#pragma once

#include <gtest/gtest.h>

#include "league/check.h"
#include "season/season.h"

class started_season : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        init_season();
        check_league();
    }
};
