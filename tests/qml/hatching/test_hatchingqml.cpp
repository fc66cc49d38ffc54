#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A hatch list model of plain patterns, as the editor uses it.
const char *fakeModel = R"(
import QtQuick 2.15
QtObject {
    property var patterns: []
    property int count: patterns.length
    function xml() {
        var s = "<list>"
        for (var i = 0; i < patterns.length; ++i)
            s += "<hatch name=\"" + patterns[i].name + "\" angle=\"" + patterns[i].angle + "\"/>"
        return s + "</list>"
    }
    function loadXml(text) { patterns = [] }
    function defaults() {
        return {name: "Hatch " + (patterns.length + 1), hatchEnabled: 1, speed: 50, power: 50, frequency: 50,
                pulse: 0, spacing: 0.01, angle: 0, passes: 1, style: 2}
    }
    function appendPattern(p) { var l = patterns.slice(); l.push(p); patterns = l }
    function appendHatchingPattern() { appendPattern(defaults()) }
    function appendHatchingPatternFromExisting() {
        var p = Object.assign({}, patterns[patterns.length - 1]); p.name = "Hatch " + (patterns.length + 1)
        appendPattern(p)
    }
    function removeHatchingPattern(i) { var l = patterns.slice(); l.splice(i, 1); patterns = l }
    function moveSingle(from, to) { var l = patterns.slice(); var p = l.splice(from, 1)[0]; l.splice(to, 0, p); patterns = l }
    function pattern(i) { return patterns[i] }
    function setPatternValue(i, role, value) { var l = patterns.slice(); l[i][role] = value; patterns = l }
}
)";

class HatchingQml : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(engine.get());
        component.setData(fakeModel, QUrl());
        model.reset(component.create());
        ASSERT_TRUE(model) << component.errorString().toStdString();
    }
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
    int count() const { return model->property("count").toInt(); }

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> model;
};

} // namespace

TEST_F(HatchingQml, ListKeepsAtLeastOnePattern)
{
    std::unique_ptr<QObject> list(
        create("hatching/HatchingList.qml", {{"hatchModel", QVariant::fromValue(model.get())}}));
    ASSERT_TRUE(list);
    QTRY_COMPARE(count(), 1);
    QMetaObject::invokeMethod(list.get(), "addPattern");
    EXPECT_EQ(count(), 2);
    QMetaObject::invokeMethod(model.get(), "removeHatchingPattern", Q_ARG(QVariant, 0));
    QMetaObject::invokeMethod(model.get(), "removeHatchingPattern", Q_ARG(QVariant, 0));
    QTRY_COMPARE(count(), 1);
    EXPECT_FALSE(list->property("updatedXml").toString().isEmpty());
}

TEST_F(HatchingQml, RulesOfTheFields)
{
    std::unique_ptr<QObject> item(create("hatching/HatchingSettingsItem.qml", {{"style", 3}}));
    ASSERT_TRUE(item);
    QObject *spacing = item->findChild<QObject *>("spacingField");
    ASSERT_TRUE(spacing);
    // The logic of the fields lives in hatching.js; evaluate it directly.
    QQmlComponent probe(engine.get());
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
    EXPECT_EQ(r[0].toInt(), 0);
    EXPECT_EQ(r[1].toInt(), 3);
    EXPECT_DOUBLE_EQ(r[2].toDouble(), 0.00001);
    EXPECT_DOUBLE_EQ(r[3].toDouble(), 1);
    EXPECT_DOUBLE_EQ(r[4].toDouble(), -360);
    EXPECT_EQ(r[5].toInt(), 1);
    EXPECT_EQ(r[6].toInt(), 100);
    EXPECT_EQ(r[7].toString(), QString("0,45,90,135"));
}

TEST_F(HatchingQml, ArrayDialogAppendsFourPatternsByDefault)
{
    std::unique_ptr<QObject> dialog(
        create("hatching/NewHatchArrayDialog.qml", {{"hatchModel", QVariant::fromValue(model.get())}}));
    ASSERT_TRUE(dialog);
    QMetaObject::invokeMethod(dialog.get(), "save");
    ASSERT_EQ(count(), 4);
    QVariant xml;
    QMetaObject::invokeMethod(model.get(), "xml", Q_RETURN_ARG(QVariant, xml));
    EXPECT_TRUE(xml.toString().contains("angle=\"135\"")) << xml.toString().toStdString();
    EXPECT_TRUE(xml.toString().contains("Hatching Array 4 (135 deg.)"));
}

TEST_F(HatchingQml, SummaryShowsWhatFits)
{
    QVariantList patterns;
    for (int i = 0; i < 6; ++i)
        patterns << QVariantMap{{"style", 2}, {"hatchEnabled", 1}, {"passes", 1}, {"speed", 50}, {"power", 40},
                                {"frequency", 30}};
    std::unique_ptr<QObject> row(create("hatching/HorizontalHatchList.qml", {{"patterns", patterns}, {"width", 200}}));
    ASSERT_TRUE(row);
    QObject *more = row->findChild<QObject *>("moreLabel");
    ASSERT_TRUE(more);
    EXPECT_TRUE(more->property("visible").toBool());
    EXPECT_EQ(more->property("text").toString(), QString("+5"));
}
