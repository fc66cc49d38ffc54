// The list model template over plain records.
#include "common/qmlmodels/talvexlistmodel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Reads m_items from a subclass, so the tests compare the stored order itself rather than what the
// roles return.
class Names : public TalvexListModel<QString>
{
public:
    using TalvexListModel<QString>::TalvexListModel;
    QStringList items() const { return m_items; }
};

}

TEST(TalvexListModel, AppendsAndInsertsAnnounceEachRow)
{
    Names model;
    EXPECT_EQ(model.rowCount(), 0);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    for (const char *name : {"a", "b", "c"})
        model.appendItem(QString::fromLatin1(name));
    EXPECT_EQ(model.items(), (QStringList{"a", "b", "c"}));
    ASSERT_EQ(inserted.count(), 3);
    for (int i = 0; i < 3; ++i) {
        // rowsInserted carries parent, first and last, so arguments 1 and 2 are the row range:
        // appending "c" must report 2 and 2.
        EXPECT_EQ(inserted.at(i).at(1).toInt(), i);
        EXPECT_EQ(inserted.at(i).at(2).toInt(), i);
    }

    Names two(QStringList{"x", "y"});
    EXPECT_EQ(two.rowCount(), 2);
    two.insertItem(0, QStringLiteral("w"));
    EXPECT_EQ(two.items(), (QStringList{"w", "x", "y"}));
    // A model with no role handling of its own yields invalid values and refuses edits.
    for (int role : {int(Qt::DisplayRole), int(Qt::UserRole)})
        EXPECT_FALSE(two.data(two.index(0), role).isValid());
    EXPECT_FALSE(two.setData(two.index(0), QStringLiteral("z"), Qt::EditRole));
}
