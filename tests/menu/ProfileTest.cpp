// The player profile: the editor's save rules, names shown as plain text, the editor
// opening on the saved profile, and out-of-range stored indexes.
#include "engine/ui/ToggleGroup.h"
#include "game/menu/DisplayPlayerProfile.h"
#include "game/menu/PlayerProfileSelection.h"
#include "tests/menu/MenuFixture.h"

using namespace engine;
using namespace menu_testing;

namespace {

// Tests the profile editor and the main page's profile card together, with stored preferences as
// the link between them. The fixture builds an editor with six avatars and twelve flags on a
// closed page, plus a card that redraws when the editor reports a save. A test writes preferences,
// reopens a page so that it reads them again, then compares what is shown or stored. Changes made
// in the editor have to be kept apart from saved ones, so several tests reopen it without saving
// first.
constexpr int kAvatars = 6;
constexpr int kFlags = 12;

class ProfileTest : public MenuTest {
protected:
    // The editor on its page and the display on the main page, as the menu builds them;
    // the main page is shown, the editor's page is not.
    void SetUp() override {
        MenuTest::SetUp();
        build([&] {
            Object& page = engine().create("profilePanel");
            // Switched off before the editor is added, while its fields are still empty;
            // openEditor turns the page on once everything is wired.
            page.setActive(false);
            editor = &page.addComponent<PlayerProfileSelection>();
            for (int i = 0; i < kAvatars; ++i) {
                Object& avatar = page.createChild("Avatar" + std::to_string(i));
                // The sprite name carries the index, so a test can tell from the sprite alone
                // which avatar is on show.
                avatar.addComponent<Image>().sprite = "avatar_" + std::to_string(i);
                editor->players.push_back(&avatar);
            }
            for (int i = 0; i < kFlags; ++i) editor->flags.push_back("flag_" + std::to_string(i));
            editor->displayFlag = &page.createChild("displayFlag").addComponent<Image>();
            // This name is not in the flags list, so finding it later proves that no flag was
            // applied.
            editor->displayFlag->sprite = "flag_none";
            editor->textType = &page.createChild("Name").addComponent<InputField>();
            editor->noName = &page.createChild("noName").addComponent<Text>();
            editor->displayGender = &page.createChild("displayGender").addComponent<Text>();
            editor->insertName = &page.createChild("insertName").addComponent<Image>();
            // Starts hidden, so a visible hint in a test comes from a refused save.
            editor->insertName->object().setActive(false);
            auto& group = page.createChild("Gender").addComponent<ToggleGroup>();
            // Goes through the addresses of the two fields so that one body creates both toggles.
            // They share a group, which makes the two genders exclude each other.
            for (Toggle** t : {&editor->maleToggle, &editor->femaleToggle}) {
                *t = &page.createChild("Toggle").addComponent<Toggle>();
                (*t)->setGroup(&group);
            }

            Object& card = engine().create("Profile");
            display = &card.addComponent<DisplayPlayerProfile>();
            display->userProfileImage = &card.createChild("Avatar");
            display->userProfileImage->addComponent<Image>();
            display->userName = &card.createChild("Name").addComponent<Text>();
            display->userFlag = &card.createChild("Flag").addComponent<Image>();
            // The card gets no sprite lists of its own; the avatar and flag pictures it shows have
            // to come from the editor's lists.
            display->playerPlaying = editor;
            // This is what refreshes the card after a save without the main page being reopened.
            editor->onSaved.add([this] { display->ShowProfile(); });
        });
        frames(1);
    }

    // Switching off first makes this a real reopening even when the editor is already open, so it
    // loads the stored profile again and drops unsaved choices.
    void openEditor() {
        editor->object().setActive(false);
        editor->object().setActive(true);
        frames(1);
    }
    // Makes the card read the preferences again when a test has written them directly and no save
    // has announced the change. No frame is run, so the card must be up to date as soon as it is
    // switched on.
    void reopenMainPage() {
        display->object().setActive(false);
        display->object().setActive(true);
    }
    // Joins the sprites of all active avatars, so one comparison also checks that exactly one is
    // on: avatars 0 and 4 together would give "avatar_0avatar_4", and none would give an empty
    // string.
    std::string avatarShown() const {
        std::string shown;
        for (Object* p : editor->players) {
            if (p->activeSelf()) shown += p->getComponent<Image>()->sprite;
        }
        return shown;
    }

    // Both belong to engine objects created in SetUp; the fixture only borrows them.
    PlayerProfileSelection* editor = nullptr;
    DisplayPlayerProfile* display = nullptr;
};

TEST_F(ProfileTest, SavingNeedsANameAndStoresTheGenderOnlyWhenOneIsTicked) {
    struct Case {
        const char* typed;
        // A pointer to a member, because the table is written without naming an editor; the loop
        // applies it to the fixture's editor.
        Toggle* PlayerProfileSelection::*ticked;  // nullptr: neither
        bool saves;
        const char* gender;  // stored afterwards
    } cases[] = {
        {"", nullptr, false, "Female"},
        {"   ", &PlayerProfileSelection::maleToggle, false, "Female"},
        {"Sam", nullptr, true, "Female"},
        {" Sam ", &PlayerProfileSelection::maleToggle, true, "Male"},
        {"Ana", &PlayerProfileSelection::femaleToggle, true, "Female"},
    };
    for (const Case& c : cases) {
        // Clears the name and avatar left by the row before, so that hasKey below speaks of this
        // row's save alone.
        Prefs::deleteAll();
        // With Female stored beforehand, a gender written by a refused save would show: the blank
        // name with the male toggle must leave Female, while " Sam " with the same toggle must end
        // as Male.
        Prefs::setString(keys::gender, "Female");
        openEditor();
        editor->SelectPlayerByIndex(3);
        editor->textType->setText(c.typed);
        if (c.ticked) (editor->*c.ticked)->setIsOn(true);
        editor->SelectedPlayer();
        // The hint is visible exactly when the save was refused.
        EXPECT_EQ(editor->insertName->object().activeSelf(), !c.saves)
            << "'" << c.typed << "': the hint";
        EXPECT_EQ(Prefs::hasKey(keys::name), c.saves) << "'" << c.typed << "'";
        EXPECT_EQ(Prefs::hasKey(keys::CurrentSelectedPlayer), c.saves) << "'" << c.typed << "'";
        if (c.saves) {
            // Spaces count for nothing when deciding whether there is a name, yet they are not
            // trimmed from what is stored: " Sam " keeps both of its own.
            EXPECT_EQ(Prefs::getString(keys::name), c.typed) << "stored as typed";
            EXPECT_EQ(Prefs::getInt(keys::CurrentSelectedPlayer), 3);
            EXPECT_EQ(editor->noName->text, c.typed);
        }
        EXPECT_EQ(Prefs::getString(keys::gender), c.gender) << "'" << c.typed << "'";
    }
}

TEST_F(ProfileTest, ANameIsShownAsTypedNeverAsMarkupAndAtMostSixteenCharacters) {
    openEditor();
    // Exactly sixteen characters long (8 + 1 + 7), so the length limit leaves the whole tag in
    // place and only the handling of markup is tested.
    const std::string typed = "<size=9>B</size>";
    editor->textType->setText(typed);
    editor->SelectedPlayer();
    for (Text* shown : {editor->noName, display->userName}) {
        EXPECT_EQ(shown->text, typed);
        EXPECT_EQ(shown->plainText(), typed) << "no markup read";
    }

    editor->textType->setText("Alexandra-Maria Lopez");
    EXPECT_EQ(editor->textType->text(), "Alexandra-Maria ") << "the field takes sixteen characters";
    // Writing the preference directly goes round the input field's limit, so the card has to
    // shorten the name itself. It counts characters, not bytes: the result below has sixteen
    // characters but takes twenty bytes in UTF-8.
    Prefs::setString(keys::name, "Ünïcødé names are longer");  // written by hand
    reopenMainPage();
    EXPECT_EQ(display->userName->text, "Ünïcødé names ar");
}

TEST_F(ProfileTest, TheEditorOpensOnTheSavedProfileAndTheMainPageShowsASave) {
    Prefs::setInt(keys::CurrentSelectedPlayer, 4);
    Prefs::setString(keys::name, "Kim");
    Prefs::setString(keys::gender, "Male");
    Prefs::setInt(keys::selectedFlag, 9);
    openEditor();
    EXPECT_EQ(avatarShown(), "avatar_4");
    EXPECT_EQ(editor->currentPlayer, 4);
    EXPECT_EQ(editor->textType->text(), "Kim");
    EXPECT_TRUE(editor->maleToggle->isOn());
    EXPECT_FALSE(editor->femaleToggle->isOn());
    EXPECT_EQ(editor->displayFlag->sprite, "flag_9");

    // These two changes are never saved, so the reopening below must bring back avatar 4 and Kim.
    editor->SelectPlayerByIndex(1);
    editor->textType->setText("Not saved");
    openEditor();
    EXPECT_EQ(avatarShown(), "avatar_4") << "leaving without saving keeps the saved avatar";
    EXPECT_EQ(editor->textType->text(), "Kim");

    editor->SelectPlayerByIndex(2);
    // Index 11 is the last valid one of the twelve flags.
    editor->OnFlagButtonClicked(11);
    editor->textType->setText("Robin");
    editor->SelectedPlayer();
    // The main page is not reopened here; the card has changed because the save called
    // ShowProfile.
    EXPECT_EQ(display->userProfileImage->getComponent<Image>()->sprite, "avatar_2");
    EXPECT_EQ(display->userName->text, "Robin");
    EXPECT_EQ(display->userFlag->sprite, "flag_11");
    EXPECT_TRUE(display->userFlag->enabled());
    openEditor();
    EXPECT_EQ(avatarShown(), "avatar_2") << "saving again replaced the saved avatar";
}

TEST_F(ProfileTest, OutOfRangeStoredIndexesShowTheDefaults) {
    struct Case {
        int avatar, flag;
        const char* gender;
    } cases[] = {{kAvatars, kFlags, "male"}, {-1, -1, "FEMALE"}, {1 << 30, 1 << 30, ""}};
    for (const Case& c : cases) {
        Prefs::setInt(keys::CurrentSelectedPlayer, c.avatar);
        Prefs::setInt(keys::selectedFlag, c.flag);
        Prefs::setString(keys::gender, c.gender);
        openEditor();
        // Editor and card each check the stored indexes, so both are reopened for every row.
        reopenMainPage();
        EXPECT_EQ(avatarShown(), "avatar_0") << c.avatar;
        EXPECT_EQ(editor->displayFlag->sprite, "flag_none") << c.flag;
        EXPECT_FALSE(editor->maleToggle->isOn() || editor->femaleToggle->isOn()) << c.gender;
        EXPECT_EQ(display->userProfileImage->getComponent<Image>()->sprite, "avatar_0") << c.avatar;
        EXPECT_FALSE(display->userFlag->enabled()) << c.flag;
    }
    for (int outside : {-1, kAvatars}) {
        editor->SelectPlayerByIndex(outside);
        EXPECT_EQ(avatarShown(), "avatar_0") << outside;
    }
    // One past the last flag. The preference still holds the last row's value, so an unchanged
    // number shows that the click stored nothing.
    editor->OnFlagButtonClicked(kFlags);
    EXPECT_EQ(Prefs::getInt(keys::selectedFlag), 1 << 30)
        << "a flag outside the list is not stored";
}

}  // namespace
