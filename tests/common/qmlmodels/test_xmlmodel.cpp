/*
 * Exercises three kinds of list model through their public calls and signals. The hatching model
 * fills in a hatch list from XML and turns edits back into XML, the read-only model maps chosen
 * attributes to roles once its inputs are complete, and the message model changes rows found by an
 * identifier. Signal counts are part of what is checked, so each spy is created before the calls
 * it counts.
 */
#include "common/qmlmodels/xmlmodelhatching.h"
#include "common/qmlmodels/xmlmodelreadonly.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(XmlModelHatching, ReadsAndNormalisesAHatchList)
{
    // The first hatch sits inside another element and is still found. Its unknown attribute
    // "extra" is missing from the XML below, and doAnimation can be read as a value but is not
    // written.
    XmlModelHatching model(QString("<list><other><hatch name=\"a\" extra=\"1\" doAnimation=\"1\"/></other>"
                                   "<hatch style=\"1\" name=\"b &amp; c\" speed=\"50.5\"/></list>"));
    ASSERT_EQ(model.count(), 2);
    EXPECT_EQ(model.dataAtIndex(0, "name").toString(), "a");
    EXPECT_EQ(model.dataAtIndex(0, "doAnimation").toBool(), true);
    EXPECT_EQ(model.dataAtIndex(0, "spacing").toDouble(), 0.001);
    EXPECT_EQ(model.dataAtIndex(1, "speed").toDouble(), 50.5);
    EXPECT_EQ(model.dataAtIndex(1, "name").toString(), "b & c");
    EXPECT_FALSE(model.dataAtIndex(2, "name").isValid());
    EXPECT_EQ(model.toXml(),
              "<list><hatch angle=\"0\" frequency=\"1\" hatchEnabled=\"1\" name=\"a\" passes=\"1\" power=\"100\" "
              "pulse=\"10\" spacing=\"0.001\" speed=\"100\" style=\"2\"/>"
              "<hatch angle=\"0\" frequency=\"1\" hatchEnabled=\"1\" name=\"b &amp; c\" passes=\"1\" power=\"100\" "
              "pulse=\"10\" spacing=\"0.001\" speed=\"50.5\" style=\"1\"/></list>");
    EXPECT_EQ(XmlModelHatching::normalizeXml("<list></list>"), "<list/>");
    // Role names are the attribute names between underscores. Offset 4 fits alphabetical order,
    // with angle, doAnimation, frequency and hatchEnabled at 0 to 3.
    EXPECT_EQ(model.roleNames().value(Qt::UserRole + 4), "_name_");
}

TEST(XmlModelHatching, EditsFlowIntoUpdatedXml)
{
    XmlModelHatching model;
    QSignalSpy updated(&model, &XmlModelHatching::updatedXmlChanged);
    QSignalSpy xmlChanged(&model, &XmlModelHatching::xmlChanged);
    model.setXml("<list><hatch name=\"a\"/></list>");
    // Text just set comes back as given, the defaults not filled in; they appear after the edits
    // below.
    EXPECT_EQ(model.updatedXml(), "<list><hatch name=\"a\"/></list>");
    EXPECT_EQ(xmlChanged.count(), 1);
    model.setXml("<list><hatch name=\"a\"/></list>");
    EXPECT_EQ(xmlChanged.count(), 1); // same text: no re-read
    EXPECT_EQ(updated.count(), 2);

    model.appendHatchingPatternFromExisting(0, "copy", 0, true);
    model.appendHatchingPatternFromExisting(5, "bad", 1); // falls back to a default pattern
    ASSERT_EQ(model.count(), 3);
    EXPECT_EQ(model.dataAtIndex(1, "hatchEnabled").toInt(), 0);
    EXPECT_EQ(model.dataAtIndex(2, "name").toString(), "");
    EXPECT_TRUE(model.setDataAtIndex(0, "angle", 45.0));
    EXPECT_FALSE(model.setDataAtIndex(0, "unknown", 1));
    EXPECT_TRUE(model.moveSingle(1, 0));
    // A move by two rows is refused although row 2 exists.
    EXPECT_FALSE(model.moveSingle(0, 2));
    // The new text may be built after the edit returns, so this polls while events run; the checks
    // below rely on it having arrived.
    QTRY_VERIFY(model.updatedXml().contains("angle=\"45\""));
    EXPECT_FALSE(model.updatedXml().contains("doAnimation"));
    EXPECT_TRUE(model.updatedXml().startsWith("<list><hatch angle=\"0\" frequency=\"1\" hatchEnabled=\"0\" name=\"copy\""));
    model.remove(7); // logged, nothing removed
    model.remove(0);
    EXPECT_EQ(model.count(), 2);
}

TEST(XmlModelReadOnly, ReadsOnceAllFourPropertiesAreSet)
{
    XmlModelReadOnly model;
    QSignalSpy rolesChanged(&model, &XmlModelReadOnly::xmlRolesChanged);
    model.setXml("<p><q a=\"1\" b=\"x\"/><q a=\"2\"/></p>");
    model.setElementTag("q");
    model.setXmlRoles({"b", "a"});
    model.setXmlRoles({"b", "a"});
    EXPECT_EQ(rolesChanged.count(), 1);
    EXPECT_EQ(model.count(), 0); // the list tag was never set
    model.setListTag("p");
    ASSERT_EQ(model.count(), 2);
    // Roles follow the order handed to setXmlRoles, not the alphabet, so b comes first.
    EXPECT_EQ(model.roleNames().value(Qt::UserRole), "_b_");
    EXPECT_EQ(model.data(model.index(0), Qt::UserRole).toString(), "x");
    EXPECT_EQ(model.dataAtIndex(1, "a").toString(), "2");
    EXPECT_FALSE(model.dataAtIndex(1, "b").isValid());
}

#include "common/qmlmodels/messageinfomodel.h"

TEST(MessageInfoModel, MessagesAreUpdatedByIdentifier)
{
    MessageInfoModel model;
    QSignalSpy notify(&model, &MessageInfoModel::doNothing);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.addMessage(MessageInfo(1, "job", "Saving", "started"));
    model.addMessage(MessageInfo(2, "other", "Print", "queued"));
    model.addMessage(MessageInfo(1, "job", "Saving", "second"));
    EXPECT_EQ(model.count(), 3);
    notify.clear();
    model.updateMessage("job", "Saved", "done");
    // Rows 0 and 2 share the identifier "job": two dataChanged signals, but one doNothing for the
    // whole call.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(notify.count(), 1);
    EXPECT_EQ(model.data(model.index(2), MessageInfoModel::TitleRole).toString(), "Saved");
    model.updateProgress("other", 0.5);
    EXPECT_EQ(notify.count(), 1);
    EXPECT_EQ(model.data(model.index(1), MessageInfoModel::ProgressRole).toDouble(), 0.5);
    model.reportFinished("other");
    EXPECT_TRUE(model.data(model.index(1), MessageInfoModel::FinishedRole).toBool());
    EXPECT_FALSE(model.data(model.index(1), Qt::UserRole).isValid());

    model.setCurrentIndex(5);
    // The index is stored without a range check, 5 with three rows, and the title is then empty.
    // updateCurrentSelection derives it again from the selected rows: -1 with none, 1 once row 1
    // is selected.
    EXPECT_EQ(model.currentIndex(), 5);
    EXPECT_TRUE(model.currentTitle().isEmpty());
    model.updateCurrentSelection();
    EXPECT_EQ(model.currentIndex(), -1);
    ASSERT_TRUE(model.setData(model.index(1), true, MessageInfoModel::SelectedRole));
    model.updateCurrentSelection();
    EXPECT_EQ(model.currentIndex(), 1);
    EXPECT_EQ(model.currentTitle(), "Print");
    EXPECT_FALSE(model.setData(model.index(7), true, MessageInfoModel::SelectedRole));

    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    notify.clear();
    model.removeAtIndex(-1);
    EXPECT_EQ(removed.count(), 0);
    // Nothing is removed, yet doNothing is still emitted once.
    EXPECT_EQ(notify.count(), 1);
    model.removeAtIndex(0);
    EXPECT_EQ(model.count(), 2);
}
