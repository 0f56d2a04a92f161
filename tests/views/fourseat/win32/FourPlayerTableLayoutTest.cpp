#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/Fonts.h"
#include "platform/win32/Ports.h"
#include "views/win32/FourTableFixture.h"

namespace {

struct CardSize {
    int w, h;
};

CardSize SetSize(int set) {
    WindowRect r = {0, 0, 0, 0};
    switch (set) {
    case 0:
        gSettings->GetCardSetBounds0(&r);
        break;
    case 2:
        gSettings->GetCardSetBounds2(&r);
        break;
    default:
        gSettings->GetCardSetBounds3(&r);
        break;
    }
    return {r.right - r.left, r.bottom - r.top};
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool Meet(const RECT& a, const RECT& b) {
    RECT common;
    return IntersectRect(&common, &a, &b) != FALSE;
}

std::string Text(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// The own hand, the trick diamond, Put Away and New Deal at the three table sizes, with and
// without full-size own cards, suits left and right.
TEST_F(FourTableTest, LayoutPlacesHandTrickAndButtonsApart) {
    for (int size : {0, 1, 2}) {
        for (bool full : {false, true}) {
            for (bool suitsLeft : {false, true}) {
                UseTableSize(size, full, suitsLeft);
                const std::string what = "size " + std::to_string(size) +
                                         (full ? " full size" : " two rows") +
                                         (suitsLeft ? " suits left" : " suits right");
                RECT bounds, client;
                table_->GetBounds(&bounds);
                GetClientRect(window_, &client);
                const CardSize c0 = SetSize(0);
                if (!full) {
                    // Eight cards: two rows of four, shifted one card to the right.
                    const int x = (size == 0 ? 36 : size == 1 ? 0 : 128) + 1 + c0.w;
                    for (int i = 0; i < 4; ++i) {
                        const int left = x + i * (c0.w + 1), top = bounds.bottom - 2 * c0.h;
                        const RECT upper = {left, top, left + c0.w, top + c0.h};
                        const RECT lower = {left, top + c0.h + 1, left + c0.w, top + 2 * c0.h + 1};
                        EXPECT_TRUE(EqualRect(&table_->ownCardRects[i], &upper))
                            << what << " card " << i << " " << Text(table_->ownCardRects[i]);
                        EXPECT_TRUE(EqualRect(&table_->ownCardRects[i + 4], &lower))
                            << what << " card " << i + 4 << " "
                            << Text(table_->ownCardRects[i + 4]);
                    }
                } else {
                    const CardSize c3 = SetSize(3);
                    const int first = size == 0 ? 5 : size == 1 ? 3 : 10;
                    for (int i = 0; i < 8; ++i) {
                        const int left = first + i * 21;
                        const RECT expected = {left, bounds.bottom - c3.h, left + c3.w,
                                               bounds.bottom};
                        EXPECT_TRUE(EqualRect(&table_->ownCardRects[i], &expected))
                            << what << " card " << i << " " << Text(table_->ownCardRects[i]);
                    }
                }
                // The diamond: place 0 top, 1 left, 2 bottom, 3 right.
                const CardSize c2 = SetSize(2);
                const int origin[3][2] = {{188, 144}, {192, 129}, {285, 280}};
                const int x = origin[size][0], y = origin[size][1];
                const int dx = 3 * c2.w / 2 + 5, dy = (c2.h + 30) / 2, k = size == 0 ? -2 : 0;
                const POINT corners[4] = {{x + dx, y},
                                          {x + 20 + k, y + dy},
                                          {x + dx + k, y + 2 * dy},
                                          {x + 2 * dx - 20 + k, y + dy}};
                for (int place = 0; place < 4; ++place) {
                    const RECT expected = {corners[place].x, corners[place].y,
                                           corners[place].x + c2.w, corners[place].y + c2.h};
                    EXPECT_TRUE(EqualRect(&table_->trickPlaces[place], &expected))
                        << what << " trick place " << place << " "
                        << Text(table_->trickPlaces[place]);
                }
                // Put Away in the status bar's side column at sizes 0 and 2, above the bar at 1.
                controller_.SetOwnHand({1, 2, 3, 4, 5, 6, 7, 8});
                table_->SetPhaseValue(TablePhase::kPlay);
                table_->PlacePutAwayButton();
                const RECT putAway = ItemRect(kPutAwayButton);
                RECT bar;
                {
                    PortScope port(window_);
                    table_->GetStatusBarRect(&bar);
                }
                const int side = table_->GetSideColumnWidth();
                RECT play;
                table_->GetPlayArea(&play);
                EXPECT_EQ(putAway.right, play.right - 3) << what;
                if (size == 1) {
                    EXPECT_EQ(putAway.bottom, play.bottom - 2 - (bar.bottom - bar.top)) << what;
                    EXPECT_LE(putAway.bottom, bar.top) << what << " Put Away " << Text(putAway);
                } else {
                    EXPECT_EQ(putAway.bottom, play.bottom - 2) << what;
                    const RECT column = {bar.right - side, bar.top, bar.right, bar.bottom};
                    EXPECT_TRUE(Inside(putAway, column))
                        << what << " Put Away " << Text(putAway) << " column " << Text(column);
                }
                // What play shows: inside the client area and apart.
                std::uint8_t cards[kMaxHandCards] = {1, 2, 3, 4, 5, 6, 7, 8};
                {
                    PortScope port(window_);
                    table_->DrawOwnHand(cards);
                }
                std::vector<std::pair<std::string, RECT>> shown;
                for (int i = 0; i < 8; ++i)
                    shown.push_back({"card " + std::to_string(i), table_->ownVisibleRects[i]});
                for (int place = 0; place < 4; ++place)
                    shown.push_back({"trick " + std::to_string(place), table_->trickPlaces[place]});
                shown.push_back(
                    {"status texts", RECT{bar.left, bar.top, bar.right - side, bar.bottom}});
                shown.push_back({"Put Away", putAway});
                for (std::size_t a = 0; a < shown.size(); ++a) {
                    EXPECT_TRUE(Inside(shown[a].second, client))
                        << what << " " << shown[a].first << " " << Text(shown[a].second);
                    for (std::size_t b = a + 1; b < shown.size(); ++b)
                        EXPECT_FALSE(Meet(shown[a].second, shown[b].second))
                            << what << " " << shown[a].first << " " << Text(shown[a].second)
                            << " meets " << shown[b].first << " " << Text(shown[b].second);
                }
                // Game over: New Deal centred on the closing picture, 12 pixels above its bottom.
                table_->SetPhase(TablePhase::kGameOver, 0);
                RECT closing;
                table_->CentreAtBottom(table_->pictures.Closing(), &closing);
                const RECT newDeal = ItemRect(kNewDealButton);
                EXPECT_TRUE(IsWindowVisible(GetDlgItem(window_, kNewDealButton))) << what;
                EXPECT_EQ(newDeal.bottom, closing.bottom - 12) << what;
                EXPECT_LE(std::abs((newDeal.left + newDeal.right) - (closing.left + closing.right)),
                          1)
                    << what << " New Deal " << Text(newDeal) << " closing " << Text(closing);
                EXPECT_TRUE(Inside(newDeal, closing)) << what;
                table_->SetPhaseValue(TablePhase::kNoGame);
            }
        }
    }
}

// The hand at each size on the screen the View dialog names for it (and on a larger one):
// the lowest row ends inside the table's client area, and, with the main window at the
// screen's top, on the screen.
TEST_F(FourTableTest, TheHandsLowestRowEndsInsideTheClientAreaOnItsScreen) {
    struct Case {
        int size, screenWidth, screenHeight;
    };
    const Case cases[] = {{1, 640, 480},   {0, 800, 600},   {2, 1024, 768},
                          {1, 1280, 1024}, {0, 1280, 1024}, {2, 1280, 1024}};
    // The main window's frame, caption and menu above its client area, where the table lies.
    RECT outer, inner;
    GetWindowRect(gMainWindow, &outer);
    GetClientRect(gMainWindow, &inner);
    MapWindowPoints(gMainWindow, nullptr, reinterpret_cast<POINT*>(&inner), 2);
    const int above = inner.top - outer.top;
    ASSERT_GT(above, 0);
    for (const Case& c : cases) {
        for (bool reduceTaskbar : {false, true}) {
            gSettings->body.reduceTaskbar = reduceTaskbar ? 1 : 0;
            UseTableSize(c.size, false, false);
            const std::string what =
                "size " + std::to_string(c.size) + " on " + std::to_string(c.screenWidth) + "x" +
                std::to_string(c.screenHeight) + (reduceTaskbar ? " reduced taskbar" : "");
            RECT client;
            GetClientRect(window_, &client);
            int lowest = 0;
            for (int i = 0; i < table_->cardsPerHand; ++i) {
                EXPECT_TRUE(Inside(table_->ownCardRects[i], client))
                    << what << " card " << i << " " << Text(table_->ownCardRects[i]);
                lowest = std::max<int>(lowest, table_->ownCardRects[i].bottom);
            }
            EXPECT_LE(above + lowest, c.screenHeight) << what;
        }
    }
    gSettings->body.reduceTaskbar = 0;
}

// The table window keeps the size it was given while the pane's size follows the settings
// and the main window: with the taskbar reduction switched after the window was sized (the
// View dialog rebuilds nothing for it), the next layout (New Deal's place at game over) still
// ends the hand's lowest row on the window's last line, neither past it nor above it.
TEST_F(FourTableTest, TheHandEndsOnTheWindowsLastLineAfterTheTaskbarSwitch) {
    RECT savedMain;
    GetWindowRect(gMainWindow, &savedMain);
    for (int size : {0, 2}) {
        for (bool reducedFirst : {true, false}) {
            const std::string what = "size " + std::to_string(size) +
                                     (reducedFirst ? " reduced, then not" : " not, then reduced");
            gSettings->body.reduceTaskbar = reducedFirst ? 1 : 0;
            UseTableSize(size, false, false);
            // The main window around the table (less than 60 pixels wider than the pane).
            RECT bounds;
            table_->GetBounds(&bounds);
            SizeWindow(gMainWindow, bounds.right + 10, bounds.bottom + 60);
            UseTableSize(size, false, false);
            gSettings->body.reduceTaskbar = reducedFirst ? 0 : 1;
            table_->SetPhase(TablePhase::kGameOver, 0);
            RECT client;
            GetClientRect(window_, &client);
            int lowest = 0;
            for (int i = 0; i < table_->cardsPerHand; ++i)
                lowest = std::max<int>(lowest, table_->ownCardRects[i].bottom);
            EXPECT_EQ(lowest, client.bottom) << what;
            table_->SetPhaseValue(TablePhase::kNoGame);
        }
    }
    gSettings->body.reduceTaskbar = 0;
    SizeWindow(gMainWindow, savedMain.right - savedMain.left, savedMain.bottom - savedMain.top);
}

// What a played card leaves in the hand: the cloth under its place at once, as a full redraw
// shows it (no blank box, no frame, no line of the card along the window's last line), in both
// rows of two and with full-size cards.
TEST_F(FourTableTest, APlayedCardLeavesTheClothInItsPlaceAtOnce) {
    for (int size : {0, 1, 2}) {
        for (bool full : {false, true}) {
            for (int index : {2, 6}) {
                UseTableSize(size, full, false);
                const std::string what = "size " + std::to_string(size) +
                                         (full ? " full size" : " two rows") + " card " +
                                         std::to_string(index);
                StartPlay({1, 2, 3, 4, 5, 6, 7, 8});
                RECT client;
                GetClientRect(window_, &client);
                Surface cloth(client.right, client.bottom);
                cloth.Begin();
                table_->DrawClothUnder(&client);
                cloth.End();
                Surface surface(client.right, client.bottom);
                std::uint8_t cards[kMaxHandCards] = {1, 2, 3, 4, 5, 6, 7, 8};
                surface.Begin();
                table_->DrawOwnHand(cards);
                table_->PlayCardAt(0, 0, index + 1, 1);
                surface.End();
                ASSERT_EQ(table_->played.size(), 1u) << what;
                const RECT hole = table_->ownCardRects[index];
                int count = 0, wrong = 0, lastLine = 0;
                for (int y = hole.top; y < hole.bottom; ++y)
                    for (int x = hole.left; x < hole.right; ++x) {
                        // With full-size cards (suits right) the next cards lie over the place
                        // and are drawn again whole; the cards before it lay under the played one.
                        bool underCard = false;
                        for (int i = index + 1; i < 8; ++i) {
                            const RECT& r = table_->ownCardRects[i];
                            underCard |= x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                        }
                        if (underCard)
                            continue;
                        ++count;
                        lastLine += y == client.bottom - 1 ? 1 : 0;
                        wrong += surface.At(x, y) != cloth.At(x, y) ? 1 : 0;
                    }
                EXPECT_GT(count, 100) << what;
                EXPECT_EQ(wrong, 0) << what << " place " << Text(hole);
                if (index == 6 && !full) {
                    EXPECT_GT(lastLine, 0) << what << ": the lower row ends on the last line";
                }
                table_->played.clear();
            }
        }
    }
}

// A card the table refuses goes back into its place as it was: no longer chosen, and drawn
// without the frame that choosing gave it, at once and when the hand is painted again; a card
// chosen before by a click keeps no frame either.
TEST_F(FourTableTest, ARefusedCardGoesBackWithoutItsFrame) {
    for (int size : {0, 1, 2}) {
        for (bool chosenFirst : {false, true}) {
            UseTableSize(size, false, false);
            const std::string what =
                "size " + std::to_string(size) + (chosenFirst ? ", chosen by a click first" : "");
            StartPlay({1, 2, 3, 4, 5, 6, 7, 8});
            std::uint8_t cards[kMaxHandCards] = {1, 2, 3, 4, 5, 6, 7, 8};
            RECT client;
            GetClientRect(window_, &client);
            Surface plain(client.right, client.bottom);
            plain.Begin();
            table_->DrawOwnHand(cards);
            plain.End();
            table_->accept = false;
            Surface refused(client.right, client.bottom), repainted(client.right, client.bottom);
            refused.Begin();
            table_->DrawOwnHand(cards);
            if (chosenFirst)
                table_->PlayCardAt(0, 0, 3, 0);
            table_->PlayCardAt(0, 0, 3, 1);
            refused.End();
            repainted.Begin();
            table_->DrawOwnHand(cards);
            repainted.End();
            table_->accept = true;
            ASSERT_EQ(table_->played, std::vector<int>{3}) << what;
            EXPECT_LE(table_->selection, 0) << what << ": the refused card stays chosen";
            const RECT place = table_->ownCardRects[2];
            int wrong = 0, wrongLater = 0;
            for (int y = place.top; y < place.bottom; ++y)
                for (int x = place.left; x < place.right; ++x) {
                    wrong += refused.At(x, y) != plain.At(x, y) ? 1 : 0;
                    wrongLater += repainted.At(x, y) != plain.At(x, y) ? 1 : 0;
                }
            EXPECT_EQ(wrong, 0) << what << ": pixels of the refused card " << Text(place);
            EXPECT_EQ(wrongLater, 0) << what << ": pixels after a repaint " << Text(place);
            table_->played.clear();
        }
    }
}

// A suggested card keeps no frame once another card is played, also when that card is the
// suggested card's second copy (a Doppelkopf deck holds every card twice).
TEST_F(FourTableTest, ASuggestedCardLosesItsFrameWhenItsTwinIsPlayed) {
    for (int size : {0, 2}) {
        UseTableSize(size, false, false);
        StartPlay({1, 3, 3, 4, 5, 6, 7, 8});
        std::uint8_t cards[kMaxHandCards] = {1, 3, 3, 4, 5, 6, 7, 8};
        RECT client;
        GetClientRect(window_, &client);
        Surface plain(client.right, client.bottom), played(client.right, client.bottom);
        plain.Begin();
        table_->DrawOwnHand(cards);
        plain.End();
        played.Begin();
        table_->DrawOwnHand(cards);
        table_->chosenCard.Highlight(3);
        ASSERT_TRUE(EqualRect(&table_->selectionRect, &table_->ownCardRects[1])) << size;
        table_->PlayCardAt(0, 0, 3, 1);
        played.End();
        ASSERT_EQ(table_->played, std::vector<int>{3}) << size;
        const RECT place = table_->ownCardRects[1];
        int wrong = 0;
        for (int y = place.top; y < place.bottom; ++y)
            for (int x = place.left; x < place.right; ++x)
                wrong += played.At(x, y) != plain.At(x, y) ? 1 : 0;
        EXPECT_EQ(wrong, 0) << "size " << size << ": the suggested copy " << Text(place);
        table_->played.clear();
    }
}

// A card chosen by the suggestion stays chosen across a change of table size: its frame moves
// to the card's new place and Return plays that card (not nothing, not another).
TEST_F(FourTableTest, AChosenCardKeepsItsFrameAndReturnPlaysItAfterASizeChange) {
    const std::pair<int, int> changes[] = {{2, 0}, {0, 1}, {1, 2}};
    for (bool fullSize : {false, true}) {
        for (const auto& [from, to] : changes) {
            const std::string what = "size " + std::to_string(from) + " to " +
                                     std::to_string(to) + (fullSize ? ", full-size cards" : "");
            UseTableSize(from, fullSize, false);
            StartPlay({1, 2, 3, 4, 5, 6, 7, 8});
            table_->chosenCard.Highlight(6);
            UseTableSize(to, fullSize, false);
            EXPECT_TRUE(EqualRect(&table_->selectionRect, &table_->ownCardRects[5]))
                << what << ": the frame " << Text(table_->selectionRect) << ", the card's place "
                << Text(table_->ownCardRects[5]);
            table_->HandleKey('\r');
            EXPECT_EQ(table_->played, std::vector<int>{6}) << what;
            table_->played.clear();
        }
    }
}

// A trick card shows its whole face with the index in its upper left corner: each Ace, in every
// trick place at every size, has ink (dark or strongly coloured pixels) in its upper left
// corner, where rank and suit stand.
TEST_F(FourTableTest, TrickAcesShowTheirIndex) {
    auto ink = [](std::uint32_t pixel) {
        const int r = pixel >> 16 & 255, g = pixel >> 8 & 255, b = pixel & 255;
        const int high = std::max({r, g, b}), low = std::min({r, g, b});
        return high - low > 60 || high < 110;
    };
    for (int size : {0, 1, 2}) {
        UseTableSize(size, false, false);
        RECT client;
        GetClientRect(window_, &client);
        for (int ace : {8, 16, 24, 32}) {
            StartPlay({1, 2, 3, 4, 5, 6, 7, 9});
            for (int seat = 0; seat < 4; ++seat)
                controller_.trick[seat] = static_cast<std::uint8_t>(ace);
            Surface surface(client.right, client.bottom);
            surface.Clear(RGB(255, 255, 255));
            surface.Begin();
            table_->DrawTrickCards();
            surface.End();
            for (int place = 0; place < 4; ++place) {
                const RECT& r = table_->trickPlaces[place];
                const int w = r.right - r.left, h = r.bottom - r.top;
                int count = 0;
                for (int y = r.top + 2; y < r.top + std::max(6, 2 * h / 5); ++y)
                    for (int x = r.left + 2; x < r.left + std::max(4, w / 3); ++x)
                        count += ink(surface.At(x, y)) ? 1 : 0;
                EXPECT_GE(count, 8) << "size " << size << " Ace " << ace << " place " << place;
            }
        }
    }
}

// A repaint inside a nested wait, animations on (a figure's clip ending while the next figure
// waits for it lays the table anew under the clip): the trick's cards already shown come back
// as a repaint after the wait draws them, the card whose turn to be shown has not come stays
// away.
TEST_F(FourTableTest, ARepaintInsideAWaitDrawsTheTrickCardsShown) {
    UseTableSize(0, false, false);
    RECT client;
    GetClientRect(window_, &client);
    StartPlay({1, 2, 3, 4, 5, 6, 7, 9});
    gSettings->body.animationOn = 1;
    gSettings->body.movieFilter = 0;
    controller_.leader = 0;
    controller_.trick[0] = 8;
    controller_.trick[1] = 16;
    Surface shown(client.right, client.bottom);
    shown.Begin();
    table_->ShowPlayedCard(0, 8, 0, 0);
    table_->ShowPlayedCard(1, 16, 0, 0);
    shown.End();
    controller_.trick[2] = 24; // played, its figure not yet come to it
    auto repaint = [&](Surface& surface, int depth) {
        surface.Clear(RGB(255, 255, 255));
        gWaitDepth = depth;
        surface.Begin();
        table_->DrawTrickCards();
        surface.End();
        gWaitDepth = 0;
    };
    Surface during(client.right, client.bottom), after(client.right, client.bottom);
    repaint(during, 1);
    repaint(after, 0);
    RECT coming;
    table_->GetTrickCardRect(&coming, 2);
    // The pixels of a place that differ, outside the coming card's place for the others.
    auto differing = [&](int seat) {
        RECT r;
        table_->GetTrickCardRect(&r, seat);
        int count = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if ((seat == 2 || !PtInRect(&coming, POINT{x, y})) &&
                    during.At(x, y) != after.At(x, y))
                    ++count;
        return count;
    };
    EXPECT_EQ(differing(0), 0) << "seat 0's card, shown before the wait";
    EXPECT_EQ(differing(1), 0) << "seat 1's card, shown before the wait";
    EXPECT_GT(differing(2), 0) << "seat 2's card, still to come";
}

// The places of the own hand's two rows and of the trick hold whole cards: a place has a
// card's shape (the deck's cards are 9 wide to 14 high) and no row of it is lost at the bottom
// of the client area. At every size.
TEST_F(FourTableTest, PlacesHoldWholeCards) {
    for (int size : {0, 1, 2}) {
        UseTableSize(size, false, false);
        RECT client;
        GetClientRect(window_, &client);
        StartPlay({1, 9, 17, 25, 8, 16, 24, 32});
        Surface surface(client.right, client.bottom);
        std::uint8_t cards[kMaxHandCards] = {1, 9, 17, 25, 8, 16, 24, 32};
        surface.Begin();
        table_->DrawOwnHand(cards);
        for (int seat = 0; seat < 4; ++seat)
            controller_.trick[seat] = static_cast<std::uint8_t>(10 + seat);
        table_->DrawTrickCards();
        surface.End();
        std::vector<std::pair<std::string, RECT>> places;
        for (int i = 0; i < table_->cardsPerHand; ++i)
            places.push_back({"own card " + std::to_string(i), table_->ownCardRects[i]});
        for (int place = 0; place < 4; ++place)
            places.push_back({"trick place " + std::to_string(place), table_->trickPlaces[place]});
        for (const auto& [name, r] : places) {
            const std::string what = "size " + std::to_string(size) + " " + name + " " + Text(r);
            const int w = r.right - r.left, h = r.bottom - r.top;
            EXPECT_LE(std::abs(h * 9 - w * 14), 2 * 9) << what << ": not a whole card's shape";
            ASSERT_LE(r.bottom, client.bottom) << what;
        }
    }
}

// The game count ends 5 pixels plus the side column left of the status bar's right edge.
TEST_F(FourTableTest, GameCountIsRightAlignedInsideTheStatusBar) {
    controller_.gamesDealt = 3;
    for (int size : {0, 1, 2}) {
        UseTableSize(size, false, false);
        RECT bar;
        {
            PortScope port(window_);
            table_->GetStatusBarRect(&bar);
        }
        Surface surface(bar.right + 10, bar.bottom + 10);
        surface.Clear(RGB(255, 255, 255));
        surface.Begin();
        table_->painter.DrawGameCount(8, 20, &controller_);
        surface.End();
        int left = surface.width(), right = -1, top = surface.height(), bottom = -1;
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x)
                if (surface.At(x, y) != 0xFFFFFF) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, 0) << "size " << size << ": no text drawn";
        const int end = bar.right - 5 - table_->GetSideColumnWidth();
        EXPECT_LE(right, end) << "size " << size;
        EXPECT_GE(right, end - 3) << "size " << size;
        EXPECT_GE(left, bar.left) << "size " << size;
        EXPECT_GE(top, bar.top) << "size " << size;
        EXPECT_LT(bottom, bar.bottom) << "size " << size;
        // "3. Games of 20" is wider than "3. Games".
        {
            PortScope port(window_);
            table_->UseSmallTextStyle();
            EXPECT_NEAR(right - left + 1, StringWidth("3. Games of 20"), 4) << "size " << size;
            EXPECT_GT(right - left + 1, StringWidth("3. Games") + 10) << "size " << size;
        }
    }
}

} // namespace
