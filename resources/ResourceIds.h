// The ids of the program's menu commands, dialog templates and the dialog items the code
// reads or sets, shared by the resource scripts and the code: each id is written here once.
//
// They are #defines because the resource compiler takes nothing else; they carry the names of
// the program's constants (kName) so that the code reads the same whichever kind a name is.
// This file holds nothing but #defines and comments, so that both compilers read all of it.
//
// No value has two names where they would be confused (tools/check/check_resource_ids.py): among
// the menu commands, which share one WM_COMMAND space, among the dialog templates, and within each
// block of the other sections (one dialog's items, or one resource).
#pragma once

// ==== Menu commands ==========================================================================
// An id is the menu's number x 100 + the item's place. The program's menu (shell.rc) carries
// the Schafkopf table's Game, Announce and Windows items. The Doppelkopf and Skat tables have
// menus of their own (doppelkopf_menu.rc, skat_menu.rc), shown while such a table is open; two
// keyboard shortcuts of the program's menu send Skat ids.

// File
#define kMenuNew 1001
#define kMenuOpen 1002
#define kMenuClose 1003
#define kMenuSave 1004
#define kMenuSaveAs 1005
// Places 6 and 7 have no command: the main window takes them and does nothing.
#define kMenuFileItem6 1006
#define kMenuFileItem7 1007
#define kMenuQuit 1008
#define kMenuConnect 1010

// Preferences
#define kMenuView 1101
#define kMenuKeyboard 1102
#define kMenuSettings 1103
#define kMenuSound 1104
#define kMenuNetwork 1105
#define kMenuSuitNames 1106 // "Set color name..."
#define kMenuInstallAnimation 1110
#define kMenuCreateShortcut 1111

// Game: the Schafkopf table's own, and those both four-seat tables answer
#define kMenuSuggestion 401
#define kMenuNewDeal 406
#define kMenuOldGameAgain 407
#define kMenuRestMine 408
#define kMenuGiveUp 409
#define kMenuSuperSmallCards 1202
#define kMenuRuleNotes 1203 // "Show Rule Notes", in the Help menu
#define kMenuNextPairing 1208
#define kMenuNextGameDay 1209
#define kMenuReception 1210
#define kMenuMealBreak 1211

// Announce: the Schafkopf announcements
#define kMenuContra 301
#define kMenuRe 302
#define kMenuSupra 303
#define kMenuResupra 304

// Windows
#define kMenuPlayRating 502
#define kMenuLastTrick 503
#define kMenuCardsPlayed 504
#define kMenuScore 505
#define kMenuHints 508 // "Cards Selection Hints..."
#define kMenuManualDeal 1406
#define kMenuGameDayResults 1408
#define kMenuLeagueTable 1409
#define kMenuTournament 1410
#define kMenuServer 1411
#define kMenuOpenCardsSeat1 1412 // the open cards of seats 1 to 3 ("1. Spieler...")
#define kMenuOpenCardsSeat2 1413
#define kMenuOpenCardsSeat3 1414

// Help/Internet
#define kMenuReadRules 1501
#define kMenuAbout 1502
#define kMenuOrder 1503
#define kMenuPanic 1505
#define kMenuCheckUpdates 1506
#define kMenuHomepage 1507
#define kMenuClubPage 1508
#define kMenuMovieDownload 1511 // "Quicktime download..."
#define kMenuCompareStyles 1512

// Network: hosting tables; places without a command are taken and do nothing
#define kMenuHostTables 1701
#define kMenuStopHosting 1702
#define kMenuNetworkItem3 1703
#define kMenuNetworkCommand 1704
#define kMenuNetworkItem6 1706
#define kMenuNetworkItem7 1707

// The Doppelkopf table's Game, Announce and Windows commands; its announcements are levels 0
// to 5 in order, then levels 6 and 7 (1307 is none).
#define kMenuDoppelkopfSuggestion 1201
#define kMenuDoppelkopfNewDeal 1204
#define kMenuDoppelkopfOldGameAgain 1205
#define kMenuDoppelkopfRestMine 1206
#define kMenuDoppelkopfGiveUp 1207
#define kMenuDoppelkopfAnnounceFirst 1301
#define kMenuDoppelkopfAnnounceLast 1306
#define kMenuDoppelkopfAnnounceLevel6 1308
#define kMenuDoppelkopfAnnounceLevel7 1309
#define kMenuDoppelkopfPlayRating 1402
#define kMenuDoppelkopfLastTrick 1403
#define kMenuDoppelkopfCardsPlayed 1404
#define kMenuDoppelkopfScore 1405
#define kMenuDoppelkopfHints 1407
#define kMenuDoppelkopfCommandFirst 1601 // 1601 to 1624: the Doppelkopf pane's own commands
#define kMenuDoppelkopfCommandLast 1624

// The Skat table's Game and Windows commands
#define kMenuSkatSuggestion 701
#define kMenuSkatSorting 702 // checked while the hand is sorted
#define kMenuSkatNewDeal 703
#define kMenuSkatContra 704 // Contra, or Re for the declarer
#define kMenuSkatOldGameAgain 705
#define kMenuSkatRestMine 706
#define kMenuSkatGiveUp 707
#define kMenuSkatNextPairing 709
#define kMenuSkatNextGameDay 710
#define kMenuSkatReception 712
#define kMenuSkatMealBreak 713 // also Ctrl+B
#define kMenuSkatTable 801
#define kMenuSkatPlayRating 802 // also Ctrl+1
#define kMenuSkatLastTrick 803
#define kMenuSkatCardsPlayed 804
#define kMenuSkatScore 805
#define kMenuSkatManualDeal 807
#define kMenuSkatPairings 808
#define kMenuSkatLeagueTable 809
#define kMenuSkatTournament 810
#define kMenuSkatServer 811 // the server window, which this program lacks: no action
#define kMenuSkatOpenCardsSeat1 814 // the open cards of seats 1 and 2
#define kMenuSkatOpenCardsSeat2 815

// ==== Dialog templates =======================================================================
#define kIntroDialog 1006
#define kStartupNotesDialog 1007
#define kFlightDialog 1008      // "Flay back": the flight of the chosen class
#define kFlightClassDialog 1009 // "Flay back": the choice of the class
#define kSuitNamesDialog 1011
#define kStylesComparisonDialog 1012
#define kSkatTableTemplate 1406 // the Skat table (skat_table.rc)
#define kAboutDialog 1500
#define kScreenViewDialog 1501
#define kKeyboardDialog 1502
#define kAdditionalSettingsDialog 1503
#define kSettingsDialog 1504
#define kSoundDialog 1505
#define kStakesDialog 1506
#define kDoppelkopfTableTemplate 1516 // its own id (1506 is Stakes)
#define kLastTrickTemplate 1550
#define kOpenCardsTemplate 1551
#define kCardsPlayedTemplate 1552
#define kScoreTemplate 1553
#define kPlayRatingTemplate 1554
#define kHintsTemplate 1555
#define kTheEndDialog 1557
#define kTournamentTemplate 1558
#define kLeagueTableTemplate 1559
#define kPairingsTemplate 1560
#define kRestaurantDialog 1600
#define kEntryDialog 1601
#define kCemeteryDialog 1602
#define kHungerNoteDialog 1604
#define kSchafkopfTableTemplate 1606
#define kManualDealDialog 1611
#define kLoginDialog 1020          // club login (club.rc)
#define kTableSelectionDialog 1021 // "Tischauswahl" after an accepted login
#define kNewAccountDialog 1022     // a new club account

// ==== Other resources of the program's script ================================================
// The program's icon.
#define kProgramIcon 100

// The keyboard shortcuts of the menu.
#define kAcceleratorTable 100

// The RCDATA whose presence marks the English resources.
#define kEnglishMarker 999

// ==== Items of the Schafkopf table (1606) ====================================================
// Begin, Put Away and New Deal are the items of both four-seat tables.
#define kBeginButton 114
#define kPutAwayButton 115
#define kNewDealButton 116
#define kIPlayButton 130
#define kNoButton 131
#define kGoodButton 133
#define kDiamondButton 135 // 135 to 138: the suits 0 to 3
#define kHeartButton 136
#define kSpadeButton 137
#define kClubButton 138
#define kSoloTypesList 139
#define kReadyButton 140
#define kContinueButton 141
#define kWeiterButton 142
#define kYesButton 143
#define kAuctionNoButton 144
#define kStockButton 145
#define kSecretSoloButton 146
#define kFirstTrickButton 147
#define kAskPromptItem 148
#define kChoicePromptItem 149
#define kAuctionPromptItem 150
// The pub's room controls: the room panel shares the table window and shows them in the
// foyer (laid out at run time inside the foyer's right picture).
#define kCapitalText 254
#define kGaugeAnchor 255 // where the gauges go
#define kGameClockItem 256
#define kFirstRoomButton 257 // 257 to 264: rooms 1 to 8
#define kReturnFlightButton 265
#define kMealBreakButton 266
#define kGamesCombo 267
#define kRulesButton 271

// ==== Items of the Doppelkopf table (1516) ===================================================
// Begin, Put Away and New Deal (114 to 116) and the room controls as on the Schafkopf table.
#define kDkContinueButton 100 // Continue of the reservations
#define kDkPassButton 101
#define kDkReservationButton 102
#define kDkReservationPromptItem 103
#define kDkChoicePromptItem 104
#define kDkDiamondButton 105 // 105 to 108: the suits 0 to 3
#define kDkHeartButton 106
#define kDkSpadeButton 107
#define kDkClubButton 108
#define kDkPlayButton 109
#define kDkYesNoContinueButton 110 // Continue of the yes/no steps and of the card exchange
#define kDkNoButton 111
#define kDkYesButton 112
#define kDkYesNoPromptItem 113
#define kDkGameTypesCombo 117

// ==== Items of the Skat table (1406) =========================================================
// The room controls (254 to 267, 271) as on the Schafkopf table.
#define kSkatContinueItem 201
#define kSkatRaiseItem 202
#define kSkatPassItem 203
#define kSkatBidListItem 204
#define kSkatPutAwayItem 205
#define kSkatPlayItem 206
#define kSkatHandBoxItem 207
#define kSkatOuvertBoxItem 208
#define kSkatSchneiderBoxItem 209
#define kSkatSchwarzBoxItem 210
#define kSkatGameListItem 211
#define kSkatTakeSkatItem 212
#define kSkatHandButtonItem 213
#define kSkatHoldItem 214
#define kSkatDeclareHandItem 215

// ==== Doppelkopf table: list 1600 items of its play =========================================
#define kDkSauQuestion 190      // "Would you say 'Sau'??"
#define kDkSupersauQuestion 191 // "Would you say 'Supersau'?"

// ==== Items of the side windows ==============================================================
// Pairings (1560)
#define kGameDayCombo 200

// Play Rating (1554)
#define kPlayRatingDelete 232

// Card Selection Hints (1555)
#define kHintsPlayerCombo 201
#define kHintsTrickCombo 203
#define kHintsText 204
#define kHintsCard 205

// Manual Deal (1611)
#define kDealLeaderLabel 100
#define kDealSuitButton 200 // 200 to 203: one suit row each
#define kDealResetButton 204
#define kDealOkButton 205
#define kDealCancelButton 206
#define kDealLeaderCombo 207

// ==== Items of the preference dialogs ========================================================
// About (1500)
#define kAboutPictureItem 100

// Screen View (1501)
#define kViewCardSet 208
#define kViewOwnCardsFullSize 211
#define kViewSuperSmallCards 215 // "in the extra windows"
#define kViewCardSorting 216
#define kViewClubsSpadesOrder 217
#define kViewSuitsLeft 219
#define kViewSuitsRight 220
#define kViewDiamondsLeft 224
#define kViewDiamondsRight 225
#define kViewApply 226
#define kViewPutAway 227
#define kViewCardDelay 228
#define kViewPutAwayDelay 231
#define kViewIndividualStats 234
#define kViewSmallTable 250
#define kViewMiddleTable 251
#define kViewLargeTable 252
#define kViewReduceTaskbar 256
#define kViewAnimation 257
#define kViewNoShuffle 258
#define kViewNoCardsPlaying 259
#define kViewWithStory 260
#define kViewCurrency 261
#define kViewTableOnly 262
#define kViewMotive 270
#define kViewSingleClick 301
#define kViewDoubleClick 302
#define kViewTopPictureItem 305
#define kViewBottomPictureItem 306

// Keyboard Layout (1502): one edit field per key
#define kKeysDefault 200
#define kKeysCardSelection1 201 // 201 to 204: the four card-selection keys
#define kKeysCardSelection2 202
#define kKeysCardSelection3 203
#define kKeysCardSelection4 204
#define kKeysIPlay 205
#define kKeysGood 206
#define kKeysYes 207
#define kKeysNo 208
#define kKeysNewCards 209
#define kKeysContinue 210
#define kKeysReady 211
#define kKeysSoloTypeBack 212
#define kKeysSoloTypeForward 213
#define kKeysDiamonds 214
#define kKeysHearts 215
#define kKeysSpades 216
#define kKeysClubs 217
#define kKeysPictureItem 218

// Additional Settings (1503)
#define kAdditionalNeverEnd 104
#define kAdditionalEndAtPoints 105
#define kAdditionalEndAfterGames 106
#define kAdditionalPointTarget 107
#define kAdditionalGameCount 109
#define kAdditionalTimeLimit 114
#define kAdditionalNoTimeLimit 116
#define kAdditionalRequiredSolo 117
#define kAdditionalRequiredSoloCount 120
#define kAdditionalDefault 121
#define kAdditionalMinutes 140
#define kAdditionalToutGames 206
#define kAdditionalQueensSolo 223
#define kAdditionalJacksSolo 224
#define kAdditionalSuitSolo 225
#define kAdditionalBeg 226
#define kAdditionalJacksKings 227
#define kAdditionalQueensJacks 228
#define kAdditionalJacksQueens 229
#define kAdditionalPureSuitSolo 230
#define kAdditionalKingsSolo 231
#define kAdditionalQueensJacksKings 232
#define kAdditionalQueensWithSuit 233
#define kAdditionalJacksWithSuit 234
#define kAdditionalCatchTheFox 235

// Settings (1504)
#define kSettingsAllPassNewDeal 200
#define kSettingsAllPassForced 201
#define kSettingsAllPassRamsch 202
#define kSettingsAllPassLeasters 203
#define kSettingsWithPot 204
#define kSettingsStakes 205
#define kSettingsOfficialRules 206
#define kSettingsDoubleRe 207
#define kSettingsSupResup 208
#define kSettingsSuggestionStyle 209
#define kSettingsYourName 210
#define kSettingsMore 211
#define kSettingsTrumpDiamonds 212
#define kSettingsTrumpHearts 213
#define kSettingsMisplayLoses 214
#define kSettingsFourPerson 215
#define kSettingsPractice 216
#define kSettingsPlayer1Name 217
#define kSettingsPlayer1Style 218
#define kSettingsPlayer2Name 219
#define kSettingsPlayer2Style 220
#define kSettingsPlayer3Name 221
#define kSettingsPlayer3Style 222
#define kSettingsFixedPartners 223
#define kSettingsTwoCards 224
#define kSettingsGermanCall 225
#define kSettingsPartnerCard1 226
#define kSettingsPartnerCard2 227
#define kSettingsWithSuitSolo 228
#define kSettingsFirstTrick 229
#define kSettingsPlayer1Voice 230
#define kSettingsPlayer2Voice 231
#define kSettingsPlayer3Voice 232
#define kSettingsCallAnyAce 233
#define kSettingsLeadCalledSuit 234 // "Okay to lead called suit."
#define kSettingsFemale 235 // "Mrs."
#define kSettingsShortDeck 236 // "Card without 7/8"

// Sound Settings (1505): the switch, the classes and the buttons that play a sample
#define kSoundOn 100
#define kSoundGreetingSample 141
#define kSoundReservationSample 142
#define kSoundShuffleSample 143
#define kSoundGameStartSample 144
#define kSoundPlayCardSample 145
#define kSoundGameLostSample 146
#define kSoundGreeting 202 // 202 to 210: the sound classes 0 to 8
#define kSoundReservation 203
#define kSoundShuffle 204
#define kSoundGameStart 205
#define kSoundPlayCard 206
#define kSoundSayings 207
#define kSoundFun 208
#define kSoundGameWon 209
#define kSoundGameLost 210

// Stakes (1506)
#define kStakesDefault 200
#define kStakesWithLaufende 201
#define kStakesLaufende 202
#define kStakesLaufendeFrom 203
#define kStakesSoloLaufendeFrom 204
#define kStakesCurrency 205
#define kStakesBase 206
#define kStakesSchneider 207
#define kStakesSchwarz 208
#define kStakesSolo 209
#define kStakesSoloSchneider 210
#define kStakesSoloSchwarz 211
#define kStakesBeg 212
#define kStakesYou 213 // "Schwarz (You)"
#define kStakesRamsch 214
#define kStakesNoTrick 215
#define kStakesShootTheMoon 216

// ==== Items of the small dialogs =============================================================
// Intro (1006)
#define kIntroPictureItem 200

// Start-up notes (1007)
#define kNotesPictureItem 200
#define kNotesHideNextTime 201 // "Do not show this message again"

// Change suit names (1011): a radio group per suit
#define kSuitNamesManual 200
#define kSuitNamesDiamonds 201
#define kSuitNamesSchellen 202
#define kSuitNamesHearts 203
#define kSuitNamesCoeur 204
#define kSuitNamesRot 205
#define kSuitNamesSpades 206
#define kSuitNamesGruen 207
#define kSuitNamesGras 208
#define kSuitNamesLaub 209
#define kSuitNamesClubs 210
#define kSuitNamesTreff 211
#define kSuitNamesEichel 212
#define kSuitNamesPictureItems 221 // 221 to 228: the suit pictures, two a row

// Playing-styles comparison (1012)
#define kStylesPictureItems 200 // 200 to 202
#define kStylesActualComparison 203
#define kStylesComparisonInBook 204

// "The End ..." (1557)
#define kTheEndPictureItem 200
#define kTheEndFirstPlace 201 // 201 to 203: the three places

// ==== Items of the pub's dialogs =============================================================
// Restaurant (1600): the two pictures (a click on the drink's buys as OK does), what the
// chosen drink and dish cost and bring, the drink's recipe, the player's cash and gauges, and
// the two menus.
#define kRestaurantDrinkPicture 200
#define kRestaurantDishPicture 201
#define kRestaurantDrinkPrice 202
#define kRestaurantDrinkKcal 203
#define kRestaurantDrinkMl 204
#define kRestaurantDishPrice 205
#define kRestaurantDishKcal 206
#define kRestaurantDishMl 207
#define kRestaurantRecipe 208
#define kRestaurantCash 209
#define kRestaurantEnergy 210
#define kRestaurantFluid 211
#define kRestaurantDrinks 212
#define kRestaurantDishes 213

// Hunger note (1604)
#define kHungerNoteText 200 // a click closes the note
#define kHungerNotePictures 201 // 201 and 202

// Flight class (1009)
#define kFlightClassPictures 200 // 200 to 205: one beside each class
#define kFlightClassFirst 206    // 206 to 211: the classes, cheapest first

// Flight (1008)
#define kFlightPictureItem 200
#define kFlightSignItem 201

// ==== Items of the Entry dialog (1601) =======================================================
#define kEntryDoorPicture 100  // owner-drawn: picture 1480
#define kEntryCoinPicture 101  // owner-drawn: picture 1481
#define kEntryCapital 121
#define kEntryLowestStake 123
#define kEntryHighestStake 125
#define kEntryFourPersons 127  // "3/4-Persons"
#define kEntryTournament 128
#define kEntryLeague 129
#define kEntryRules 130
#define kEntryGamesLabel 131
#define kEntryGames 132        // games per pairing
#define kEntryPlayersLabel 133 // "Player:" (league) or "Game Day:" (tournament)
#define kEntryPlayers 134
#define kEntryWager 136
#define kEntryMisplay 138      // the bonus boxes, each with its percentage after it
#define kEntryMisplayPercent 139
#define kEntryWrongTime 140
#define kEntryWrongTimePercent 141
#define kEntryNoSuggestion 142
#define kEntryNoSuggestionPercent 143
#define kEntryHouseRules 144
#define kEntryHouseRulesText 145
#define kEntryHouseRulesPercent 146
#define kEntryStandardFaces 148
#define kEntryStandardFacesPercent 149
#define kEntryCardSetA 150
#define kEntryCardSetAPercent 151
#define kEntryCardSetB 152
#define kEntryCardSetBPercent 153
#define kEntryPot 155
#define kEntryWagerUnit 160
#define kEntryLife 161         // "my Life (+ 500 %)"
#define kEntryRefusalReason 162 // why the host refused: the capital against the lowest stake

// ==== The Doppelkopf menu and the choice of the game =========================================
// The menu the main window shows at the Doppelkopf table (doppelkopf_menu.rc); its commands
// are those of the Doppelkopf table above.
#define kDoppelkopfMenu 101

// The keyboard shortcuts of that menu.
#define kDoppelkopfAccelerators 101

// The menu the main window shows at the Skat table (skat_menu.rc); its commands are those of
// the Skat table above.
#define kSkatMenu 102

// The keyboard shortcuts of that menu.
#define kSkatAccelerators 102

// "New...": which game the new table plays (game_choice.rc).
#define kGameChoiceDialog 1013

// Items of the game choice (1013): the dialog ends with the id of the checked game.
#define kGameChoiceSchafkopf 101
#define kGameChoiceDoppelkopf 102
#define kGameChoiceSkat 103

// ==== The club dialogs (club.rc) =============================================================
// Login (1020): Connect (IDOK), Cancel (IDCANCEL) and these.
#define kLoginLocalGame 200    // "Local game...": no action
#define kLoginNewAccount 201   // "New account..."
#define kLoginName 202
#define kLoginPassword 203
#define kLoginSavePassword 204 // "Password save"
#define kLoginPictureItem 205  // owner-drawn, the login picture

// New Account (1022): Accept (IDOK), Cancel (IDCANCEL) and these.
#define kAccountName 201
#define kAccountPassword 202
#define kAccountPasswordAgain 203
#define kAccountEmail 204
#define kAccountDetailsMandatory 205 // makes 208 to 212 mandatory
#define kAccountAgree 206            // enables Accept
#define kAccountDetailsGroup 207     // the frame of the further details
#define kAccountFirstDetail 208      // 208 to 214: the further details

// Table selection (1021): Zuweisen (IDOK), Verlasssen (IDCANCEL) and the table buttons.
#define kTableSelectionFirstButton 275 // 275 to 291, owner-drawn
#define kTableSelectionLastButton 291

// The pictures of the club dialogs.
#define kLoginPicture 1499
#define kTableButtonPicture 1498
