#pragma once

// A fresh main window for each test, shown and active on the offscreen platform, with every box
// handed to a recorder instead of waiting for a person.

#include "toolkit/Application.h"
#include "toolkit/qt/FormWindow.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The tests name the toolkit's classes as the window unit does.
using radix::toolkit::TBoxShown;
using radix::toolkit::TControl;

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static QWidget& WidgetOf(const TControl* control);
    static QLineEdit& LineEditOf(const TEdit* edit);

    // Real input through Qt's event delivery.
    void Click(const TControl* control);
    void Type(const TControl* control, const QString& text);
    void TypeCharacter(const TControl* control, QChar character);
    void Press(const TControl* control, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void PressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    // The control that has Qt's focus, by its name; "" for none.
    static std::string FocusName();
    // The names of the twenty keys that are enabled.
    std::vector<std::string> EnabledKeys() const;
    // How often each field's entry rule ran.
    int Entries(const TEdit* edit) const;

    std::vector<TButton*> Keys() const; // the twenty keys the entry rules switch
    TControl* Control(const std::string& name) const;

    std::unique_ptr<TForm1> form;
    std::vector<TBoxShown> boxes;

private:
    std::map<const TEdit*, int> entries_;
};

std::vector<std::string> Names(std::initializer_list<const char*> names);

// The title of the program that runs these tests, by the rule for the default title: its file
// name, window_tests, with every letter after the first in lower case.
inline const std::string TestProgramTitle = "window_tests";
