// The hatch settings editor over the real hatch list model: the list keeps
// a pattern, edits reach the model's text, the angle array and the summary.
#include "common/fontmetrics.h"
#include "common/qmlmodels/xmlmodelhatching.h"
#include "common/svg/colorutil.h"
#include "common/zglobal.h"
#include "tests/support/eventually.h"
#include "tests/support/defaultlocale.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives the hatch editing components from the qrc resources without a window, over a real
// XmlModelHatching instead of a fake. Each test gets its own engine and model, builds a component
// through create(), types into named fields by setting their text and emitting their signals, and
// then reads the result back from the model, from its XML or from properties of the component.
// Objects a test creates belong to that test and are destroyed before the fixture's model and
// engine. Where a component looks for a global object such as unitHandler or machs, the test puts
// a small QML object under that name into the root context first.
class HatchingQml : public ::testing::Test
{
protected:
    // Type registration is process-wide, so it belongs to the suite and not to a test. The static
    // flag keeps it to one run even when the suite is set up again in the same process, as when
    // the tests are repeated.
    static void SetUpTestSuite()
    {
        static bool done = false;
        if (!done) {
            ZGlobal::registerQmlTypes();
            ZGlobal::registerMetaTypes();
            ZGlobal::registerQmlVisualTypes();
        }
        done = true;
    }
    // A new engine for every test also means a new root context, so a unitHandler or machs set by
    // one test cannot reach the next.
    void SetUp() override
    {
        engine = std::make_unique<QQmlEngine>();
        ColorUtil::registerToQml(engine->rootContext());
        FontMetrics::inst()->registerToQml(engine->rootContext());
        model = std::make_unique<XmlModelHatching>();
    }
    // The caller owns the returned object and must check it for null. The function returns a
    // value, so a fatal ASSERT cannot be used in it: a load error is recorded with ADD_FAILURE and
    // the null result lets the calling test stop itself. The properties are set as part of
    // creation, so the component's completion handlers already see them.
    QObject *create(const QString &file, const QVariantMap &properties)
    {
        QQmlComponent component(engine.get(), QUrl("qrc:/" + file));
        if (!component.isReady()) {
            ADD_FAILURE() << file.toStdString() << ": " << component.errorString().toStdString();
            return nullptr;
        }
        QObject *object = component.createWithInitialProperties(properties);
        EXPECT_TRUE(object) << file.toStdString() << ": " << component.errorString().toStdString();
        return object;
    }
    // Searches the visual tree instead of using findChild, because delegates made by a view hang
    // from it as child items and need not be its QObject children. nth counts matches from 0 in
    // depth-first order, so 1 is the field of the second delegate; with too few matches the result
    // is null, which callers can wait on.
    static QObject *findNamed(QObject *from, const QString &name, int nth = 0)
    {
        QList<QObject *> hits;
        collect(from, name, hits);
        return nth < hits.size() ? hits.at(nth) : nullptr;
    }
    // Adds a parent before its children, starting with the given object itself. An object that is
    // not a QQuickItem can match but is not descended into.
    static void collect(QObject *from, const QString &name, QList<QObject *> &hits)
    {
        if (from->objectName() == name)
            hits << from;
        if (auto *item = qobject_cast<QQuickItem *>(from))
            for (QQuickItem *child : item->childItems())
                collect(child, name, hits);
    }
    int count() const { return model->count(); }

    // Declared before the model, so it is destroyed after it.
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<XmlModelHatching> model;
};

} // namespace

TEST_F(HatchingQml, ListKeepsAtLeastOnePatternAndPassesEditsOn)
{
    std::unique_ptr<QObject> list(create("hatching/HatchingList.qml",
                                         {{"hatchModel", QVariant::fromValue<QObject *>(model.get())},
                                          {"hatchXml", "<list></list>"}, {"width", 600}}));
    ASSERT_TRUE(list);
    // The signal is declared in QML and has no C++ member pointer, hence the string form. The spy
    // starts after creation, so a signal emitted while the list was being built is not in it.
    QSignalSpy updates(list.get(), SIGNAL(xmlUpdated(bool)));
    // An empty list gets its first pattern on its own: not the operator's change.
    ASSERT_EVENTUALLY_EQ(count(), 1, 5000);
    ASSERT_EVENTUALLY(list->property("updatedXml").toString().contains("<hatch "), 5000);
    // The flag is true for a change the list made itself. The loop also accepts an empty spy,
    // since the first pattern may have been announced before the spy was attached.
    for (const QList<QVariant> &update : updates)
        EXPECT_TRUE(update.at(0).toBool());
    EXPECT_EQ(model->dataAtIndex(0, "name").toString(), "Hatch 1");

    // Adding copies the last pattern under the next default name.
    model->setDataAtIndex(0, "angle", 30.0);
    // The angle of 30 set on the first row marks it, so finding 30 in the second row shows that
    // the values were copied.
    QMetaObject::invokeMethod(list.get(), "addPattern");
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(model->dataAtIndex(1, "name").toString(), "Hatch 2");
    EXPECT_DOUBLE_EQ(model->dataAtIndex(1, "angle").toDouble(), 30.0);

    // An operator's edit in a delegate reaches the model and is passed on, not forced.
    QQuickItem *passes = nullptr;
    // Index 1 is the field of the second pattern's delegate, which may be created only after
    // control returns to the event loop, so the lookup is repeated until it succeeds.
    ASSERT_EVENTUALLY((passes = qobject_cast<QQuickItem *>(findNamed(list.get(), "passesField", 1))) != nullptr, 5000);
    // Drops the signals caused by adding the pattern, so that the last one recorded below comes
    // from the edit.
    updates.clear();
    passes->setProperty("text", "500");
    // Setting text from code does not count as finishing an edit, so the signal is emitted by
    // hand.
    QMetaObject::invokeMethod(passes, "editingFinished");
    EXPECT_EQ(model->dataAtIndex(1, "passes").toInt(), 100); // clamped
    ASSERT_EVENTUALLY(!updates.isEmpty(), 5000);
    EXPECT_FALSE(updates.last().at(0).toBool());
    EXPECT_TRUE(list->property("updatedXml").toString().contains("passes=\"100\""))
        << list->property("updatedXml").toString().toStdString();

    // Deleting every pattern leaves one new default pattern.
    model->remove(0);
    // Index 0 again, because the rows move up: after the first removal the former second pattern
    // is the first.
    model->remove(0);
    ASSERT_EVENTUALLY_EQ(count(), 1, 5000);
    EXPECT_EQ(model->dataAtIndex(0, "name").toString(), "Hatch 1");

    // A new text from the owner replaces the list; the same text again does nothing.
    const QString stored = "<list><hatch name=\"b\" hatchEnabled=\"0\"/><hatch name=\"a\" angle=\"90\"/></list>";
    // Parameters of a QML function without type annotations are QVariant, so the argument must be
    // passed as one or the call finds no match.
    QMetaObject::invokeMethod(list.get(), "forceUpdateHatchingXml", Q_ARG(QVariant, stored));
    ASSERT_EQ(count(), 2);
    // The stored order is kept: "b" comes first although "a" would sort before it.
    EXPECT_EQ(model->dataAtIndex(0, "name").toString(), "b");
    updates.clear();
    // Gives queued or delayed signals time to arrive before the loop checks that none of them is
    // reported as the operator's edit.
    QTest::qWait(20);
    for (const QList<QVariant> &update : updates)
        EXPECT_TRUE(update.at(0).toBool());
    QObject *fields = nullptr;
    ASSERT_EVENTUALLY((fields = findNamed(list.get(), "patternFields", 0)) != nullptr, 5000);
    EXPECT_FALSE(fields->property("visible").toBool()); // disabled pattern: fields hidden
}

TEST_F(HatchingQml, RulesOfTheFields)
{
    std::unique_ptr<QObject> item(create("hatching/HatchingSettingsItem.qml", {{"style", 3}}));
    ASSERT_TRUE(item);
    QObject *spacing = item->findChild<QObject *>("spacingField");
    ASSERT_TRUE(spacing);
    // The logic of the fields lives in hatching.js; evaluate it directly.
    QQmlComponent probe(engine.get());
    // The script is not callable from C++, so a throwaway object evaluates the calls while it is
    // created and keeps the results in one array, in the order checked below. It has no base URL,
    // so the script is imported by its full qrc path.
    probe.setData("import QtQuick 2.15\nimport \"qrc:/hatching/hatching.js\" as H\nQtObject {\n"
                  "property var r: [H.nextStyle(3, true), H.nextStyle(0, false), H.spacingFromText('0'),\n"
                  " H.spacingFromText('5'), H.angleFromText('x'), H.passesFromText('x'), H.passesFromText('500'),\n"
                  " H.angleArray(0, 45, 4, {style: 2}, function(i) { return 'A' + i }, 'deg.').map(function(p) {\n"
                  "   return p.angle }).join(',')]\n}",
                  QUrl());
    std::unique_ptr<QObject> result(probe.create());
    ASSERT_TRUE(result) << probe.errorString().toStdString();
    const QVariantList r = result->property("r").toList();
    ASSERT_EQ(r.size(), 8);
    // There are four styles, 0 to 3, and stepping wraps at both ends: forward from 3 gives 0, and
    // backward from 0 gives 3.
    EXPECT_EQ(r[0].toInt(), 0);
    EXPECT_EQ(r[1].toInt(), 3);
    // Spacing is held between 0.00001 and 1: '0' is raised to the minimum and '5' is lowered to
    // the maximum.
    EXPECT_DOUBLE_EQ(r[2].toDouble(), 0.00001);
    EXPECT_DOUBLE_EQ(r[3].toDouble(), 1);
    // Text that is not a number gives the lower limit: -360 for an angle and 1 for passes.
    EXPECT_DOUBLE_EQ(r[4].toDouble(), -360);
    EXPECT_EQ(r[5].toInt(), 1);
    EXPECT_EQ(r[6].toInt(), 100);
    // Start 0, increment 45 and count 4 give 0, 45, 90 and 135; the start is itself the first
    // angle.
    EXPECT_EQ(r[7].toString(), QString("0,45,90,135"));

    // The spacing field takes the operator's unit (here millimetres) and
    // keeps inches; a text that is not a number gives the minimum.
    QQmlComponent units(engine.get());
    units.setData("import QtQuick 2.15\nQtObject { property real unitMultiply: 25.4 }", QUrl());
    std::unique_ptr<QObject> unitHandler(units.create());
    // Set before the next item is created, so that its fields find the unit when they are first
    // evaluated.
    engine->rootContext()->setContextProperty("unitHandler", unitHandler.get());
    std::unique_ptr<QObject> metric(create("hatching/HatchingSettingsItem.qml", {{"spacing", 0.01}}));
    ASSERT_TRUE(metric);
    QObject *field = metric->findChild<QObject *>("spacingField");
    ASSERT_TRUE(field);
    // 0.01 inch times 25.4 is 0.254 mm, shown with five decimals and the decimal sign of the
    // default locale.
    EXPECT_EQ(field->property("text").toString(), QLocale().toString(0.254, 'f', 5));
    QSignalSpy edits(metric.get(), SIGNAL(fieldEdited(QString, QVariant)));
    // 2.54 mm / 25.4 is 0.1 inch. 100 mm would be about 3.94 inches and is cut to the maximum of
    // 1, so the limits apply to inches, after the conversion.
    for (const auto &[typed, inches] : {std::pair<QString, double>{"2.54", 0.1}, {"100", 1.0}, {"abc", 0.00001}}) {
        field->setProperty("text", typed);
        QMetaObject::invokeMethod(field, "editingFinished");
        ASSERT_FALSE(edits.isEmpty()) << typed.toStdString();
        // Argument 1 is the new value. Taking the signal out of the spy lets the next round's
        // check for an empty spy notice an edit that reports nothing.
        EXPECT_NEAR(edits.takeLast().at(1).toDouble(), inches, 1e-9) << typed.toStdString();
    }
}

// An operator whose locale writes digits and a decimal sign of its own
// (Persian) types the array's angles and count in that form: the patterns
// are those the same values typed under LANG=C give (the fields were taken
// as no number, and Save refused).
TEST_F(HatchingQml, ArrayDialogTakesTheAnglesAndCountInThePersianForm)
{
    // Declared before the dialog, so the dialog is built after the locale object and destroyed
    // before it.
    const DefaultLocale persian(DefaultLocale::persian());
    std::unique_ptr<QObject> dialog(
        create("hatching/NewHatchArrayDialog.qml", {{"hatchModel", QVariant::fromValue<QObject *>(model.get())}}));
    ASSERT_TRUE(dialog);
    const std::pair<const char *, const char *> typed[] = {
        {"startField", "\u06f1\u06f0"},              // 10
        {"incrementField", "\u06f2\u06f2\u066b\u06f5"}, // 22.5
        {"countField", "\u06f3"},                     // 3
    };
    for (const auto &[name, text] : typed) {
        QObject *field = dialog->findChild<QObject *>(name);
        ASSERT_TRUE(field) << name;
        field->setProperty("text", QString::fromUtf8(text));
    }
    EXPECT_TRUE(dialog->property("saveEnabled").toBool());
    QMetaObject::invokeMethod(dialog.get(), "save");
    ASSERT_EQ(count(), 3);
    // The angles are 10, 10 + 22.5 = 32.5 and 10 + 2 × 22.5 = 55. The model's XML has plain digits
    // and a dot whatever the operator's locale.
    const QString xml = model->toXml();
    for (const char *angle : {"angle=\"10\"", "angle=\"32.5\"", "angle=\"55\""})
        EXPECT_TRUE(xml.contains(angle)) << angle << " in " << xml.toStdString();
}

TEST_F(HatchingQml, ArrayDialogAppendsFourPatternsByDefault)
{
    std::unique_ptr<QObject> dialog(
        create("hatching/NewHatchArrayDialog.qml", {{"hatchModel", QVariant::fromValue<QObject *>(model.get())}}));
    ASSERT_TRUE(dialog);
    // A count out of range or not a number refuses the save.
    QObject *countField = dialog->findChild<QObject *>("countField");
    ASSERT_TRUE(countField);
    // One count too small, one too large, one that is not whole and one that is not a number.
    for (const char *bad : {"1", "101", "2.5", "x"}) {
        countField->setProperty("text", bad);
        EXPECT_FALSE(dialog->property("saveEnabled").toBool()) << bad;
        // Called directly, past any button, so save() itself has to refuse and leave the model
        // untouched.
        QMetaObject::invokeMethod(dialog.get(), "save");
        EXPECT_EQ(count(), 0) << bad;
    }
    countField->setProperty("text", "");
    EXPECT_TRUE(dialog->property("saveEnabled").toBool());
    QMetaObject::invokeMethod(dialog.get(), "save");
    ASSERT_EQ(count(), 4);
    const QString xml = model->toXml();
    // The fourth angle lies three increments after the start: 0 + 3 × 45 = 135. The pattern's name
    // carries its number, counted from 1, and the same angle.
    EXPECT_TRUE(xml.contains("angle=\"135\"")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("Hatching Array 4 (135 deg.)"));
    EXPECT_EQ(model->dataAtIndex(2, "hatchEnabled").toInt(), 1);

    // The pattern editor below the angle fields starts from the template
    // and what is typed into it goes into every pattern of the array.
    dialog->setProperty("template", QVariantMap{{"style", 3}, {"spacing", 0.05}, {"passes", 1}, {"speed", 40},
                                                {"power", 60}, {"frequency", 20}, {"pulse", 0}, {"hatchEnabled", 0}});
    QObject *fields = dialog->findChild<QObject *>("arrayPatternFields");
    ASSERT_TRUE(fields);
    EXPECT_DOUBLE_EQ(fields->property("spacing").toDouble(), 0.05);
    QObject *passes = findNamed(fields, "passesField");
    ASSERT_TRUE(passes);
    passes->setProperty("text", "3");
    QMetaObject::invokeMethod(passes, "editingFinished");
    countField->setProperty("text", "2");
    QMetaObject::invokeMethod(dialog.get(), "save");
    // Saving appends to the four patterns already there, so the two new ones are rows 4 and 5.
    ASSERT_EQ(count(), 6);
    for (int i : {4, 5}) {
        // The typed 3 wins over the template's 1 pass, while spacing and style, which were not
        // touched, come from the template.
        EXPECT_EQ(model->dataAtIndex(i, "passes").toInt(), 3) << i;
        EXPECT_DOUBLE_EQ(model->dataAtIndex(i, "spacing").toDouble(), 0.05) << i;
        EXPECT_EQ(model->dataAtIndex(i, "style").toInt(), 3) << i;
        // The template has hatchEnabled 0, yet the new patterns are enabled: that value is not
        // taken over from it.
        EXPECT_EQ(model->dataAtIndex(i, "hatchEnabled").toInt(), 1) << i;
    }
}

// Every hatch list carries the dialog, made and gone with each process
// settings view: its buttons go with it (the button box's standard buttons
// were never deleted, two left behind by every list). Save is offered while
// the fields are acceptable and appends the patterns.
TEST_F(HatchingQml, ArrayDialogButtonsSaveAndGoWithTheDialog)
{
    std::unique_ptr<QObject> list(create("hatching/HatchingList.qml",
                                         {{"hatchModel", QVariant::fromValue<QObject *>(model.get())},
                                          {"hatchXml", "<list></list>"}, {"width", 600}}));
    ASSERT_TRUE(list);
    QObject *dialog = list->findChild<QObject *>("newHatchArrayDialog");
    ASSERT_TRUE(dialog);
    auto *box = dialog->property("footer").value<QQuickItem *>();
    ASSERT_TRUE(box);
    // A QPointer turns null when its object is deleted, so the buttons can still be asked about
    // after the dialog is gone.
    QList<QPointer<QQuickItem>> buttons;
    QQuickItem *save = nullptr;
    for (int i = 0; i < box->property("count").toInt(); ++i) {
        QQuickItem *button = nullptr;
        QMetaObject::invokeMethod(box, "itemAt", Q_RETURN_ARG(QQuickItem *, button), Q_ARG(int, i));
        ASSERT_TRUE(button);
        buttons << button;
        if (button->property("text").toString() == QLatin1String("Save"))
            save = button;
    }
    ASSERT_EQ(buttons.size(), 2);
    ASSERT_TRUE(save);

    QObject *countField = dialog->findChild<QObject *>("countField");
    ASSERT_TRUE(countField);
    // The list may or may not have added its own first pattern by now, so the save is measured as
    // a difference.
    const int before = count();
    countField->setProperty("text", "101");
    EXPECT_FALSE(save->isEnabled());
    countField->setProperty("text", "3");
    EXPECT_TRUE(save->isEnabled());
    QMetaObject::invokeMethod(dialog, "open");
    QMetaObject::invokeMethod(save, "clicked");
    ASSERT_EQ(count(), before + 3);

    list.reset();
    // Objects released with deleteLater go only when their DeferredDelete event is handled. No
    // event loop runs here, so those events are delivered explicitly, for all receivers, before
    // the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QQuickItem> &button : qAsConst(buttons))
        EXPECT_TRUE(button.isNull()) << button->property("text").toString().toStdString() << " outlived its dialog";
}

TEST_F(HatchingQml, SummaryShowsWhatFits)
{
    QString xml = "<list>";
    for (int i = 0; i < 6; ++i)
        xml += "<hatch style=\"2\" hatchEnabled=\"1\" passes=\"1\" speed=\"50\" power=\"40\" frequency=\"30\"/>";
    xml += "</list>";
    std::unique_ptr<QObject> row(create("hatching/HorizontalHatchList.qml", {{"hatchXml", xml}, {"width", 200}}));
    ASSERT_TRUE(row);
    QObject *more = row->findChild<QObject *>("moreLabel");
    ASSERT_TRUE(more);
    EXPECT_TRUE(more->property("visible").toBool());
    // 200 pixels hold two places: one pattern and "+5".
    EXPECT_EQ(more->property("text").toString(), QString("+5"));
    // At 600 pixels all six patterns fit and the label has nothing left to count.
    row->setProperty("width", 600);
    EXPECT_FALSE(more->property("visible").toBool());

    // A pattern edited (as many patterns as before) is shown as edited.
    const auto texts = [&] {
        QStringList shown;
        // Keeps only texts with exactly two slashes, the speed/power/frequency form, so the "+5"
        // label and items without a text are passed over. It is a std::function because a lambda
        // cannot call itself by name otherwise.
        std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                const QString text = child->property("text").toString();
                if (text.count(QLatin1Char('/')) == 2)
                    shown << text;
                collect(child);
            }
        };
        collect(qobject_cast<QQuickItem *>(row.get()));
        return shown;
    };
    ASSERT_EQ(texts().size(), 6);
    EXPECT_EQ(texts().front(), QString("50/40/30"));
    // The replacement is made on a copy and changes all six patterns. Their number stays the same,
    // so a summary that refreshed only on a changed count would still show 50.
    row->setProperty("hatchXml", QString(xml).replace("speed=\"50\"", "speed=\"75\""));
    ASSERT_EVENTUALLY(texts().size() == 6 && texts().count(QString("75/40/30")) == 6, 2000) << texts().join(", ").toStdString();
}

// An angle array of an increment that binary numbers cannot hold exactly
// names and angles its patterns as the angle field shows them.
TEST_F(HatchingQml, ArrayAnglesAreThoseOfTheFields)
{
    std::unique_ptr<QObject> dialog(
        create("hatching/NewHatchArrayDialog.qml", {{"hatchModel", QVariant::fromValue<QObject *>(model.get())}}));
    ASSERT_TRUE(dialog);
    // 12.3 has no exact binary form, so 3 × 12.3 may carry stray digits after 36.9. The name is
    // compared as text and would show them; the angle comparison below allows a few units of
    // rounding.
    dialog->findChild<QObject *>("incrementField")->setProperty("text", "12.3");
    dialog->findChild<QObject *>("countField")->setProperty("text", "4");
    QMetaObject::invokeMethod(dialog.get(), "save");
    ASSERT_EQ(count(), 4);
    EXPECT_EQ(model->dataAtIndex(3, "name").toString(), QString("Hatching Array 4 (36.9 deg.)"));
    EXPECT_DOUBLE_EQ(model->dataAtIndex(3, "angle").toDouble(), 36.9);
}

// The laser values editor takes its waveform and frequency limits from the
// active machine.
TEST_F(HatchingQml, LaserLimitsComeFromTheMachine)
{
    QQmlComponent fake(engine.get());
    // maxFrequency gives 60 only for type 24 together with 'fiber', and -1 otherwise, so a limit
    // of 60 proves that the editor passes on both the type and the laser list of the active
    // machine.
    fake.setData("import QtQuick 2.15\nQtObject {\n property int type: 24\n property string laserListText: 'fiber'\n"
                 " property int maxWaveform: 7\n property bool anyLaserWaveform: true\n"
                 " function maxFrequency(t, lasers) { return t === 24 && lasers === 'fiber' ? 60 : -1 }\n}",
                 QUrl());
    std::unique_ptr<QObject> machine(fake.create());
    ASSERT_TRUE(machine) << fake.errorString().toStdString();
    QQmlComponent list(engine.get());
    list.setData("import QtQuick 2.15\nQtObject { property QtObject activeMachine: null }", QUrl());
    std::unique_ptr<QObject> machs(list.create());
    ASSERT_TRUE(machs);
    machs->setProperty("activeMachine", QVariant::fromValue(machine.get()));
    // Has to be in the context before the item is created, as with unitHandler above. The items
    // are declared after these objects and so are destroyed before them.
    engine->rootContext()->setContextProperty("machs", machs.get());
    std::unique_ptr<QObject> item(create("hatching/HatchingSettingsItem.qml", {}));
    ASSERT_TRUE(item);
    QObject *values = item->findChild<QObject *>("hatchLaserValues");
    ASSERT_TRUE(values);
    EXPECT_EQ(values->property("maxWaveform").toInt(), 7);
    EXPECT_DOUBLE_EQ(values->property("maxFrequency").toDouble(), 60);

    // With no active machine a newly created editor falls back to no waveforms (0) and a frequency
    // limit of 100.
    machs->setProperty("activeMachine", QVariant::fromValue<QObject *>(nullptr));
    std::unique_ptr<QObject> without(create("hatching/HatchingSettingsItem.qml", {}));
    ASSERT_TRUE(without);
    QObject *defaults = without->findChild<QObject *>("hatchLaserValues");
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->property("maxWaveform").toInt(), 0);
    EXPECT_DOUBLE_EQ(defaults->property("maxFrequency").toDouble(), 100);
}
