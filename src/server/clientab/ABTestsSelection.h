#pragma once

#include "platform/content/Template.h"
#include "platform/scene/Component.h"

class Button;
class Image;
class Text;

// The parts of a screen on which a tester picks the groups. They hold references and have no behaviour.
namespace NuServer {

/// The screen.
class ABTestsSelection : public Component {
public:
    static void Describe(Fields<ABTestsSelection>& fields);

private:
    Template m_cellTemplate;
    Handle<SceneObject> m_cellContainers;
    Handle<Text> m_recordAnalyticsText;
    Handle<Image> m_recordAnalyticsBackground;
    Handle<Button> m_doneButton;
    Handle<Text> m_actionText;
    Handle<SceneObject> m_buttonsGroup;
};

/// The row of one test.
class ABTestSelectionCell : public Component {
public:
    static void Describe(Fields<ABTestSelectionCell>& fields);

private:
    Template m_optionTemplate;
    Handle<Text> m_testName;
    Handle<SceneObject> m_optionItemRoot;
};

/// One group in a row.
class ABTestOptionItem : public Component {
public:
    static void Describe(Fields<ABTestOptionItem>& fields);

private:
    Handle<Image> m_background;
    Handle<Text> m_text;
};

} // namespace NuServer
