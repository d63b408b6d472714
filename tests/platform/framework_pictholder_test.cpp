// The picture holder's kinds and ownership, as the control's picture properties use them.
#include <gtest/gtest.h>

#include "framework/pictholder.h"
#include "gdi/bitmap.h"
#include "gdi/objects.h"

// A picture holder is moved between its states and asked for its type after each step:
// uninitialized, empty, holding a bitmap, and uninitialized again once released.
TEST(PictureHolder, KindFollowsWhatItHolds) {
    CPictureHolder holder;
    EXPECT_EQ(holder.GetType(), PICTYPE_UNINITIALIZED);
    EXPECT_EQ(holder.GetPictureDispatch(), nullptr);
    ASSERT_TRUE(holder.CreateEmpty());
    EXPECT_EQ(holder.GetType(), PICTYPE_NONE);
    holder.Release();
    EXPECT_EQ(holder.GetType(), PICTYPE_UNINITIALIZED);
}

TEST(PictureHolder, BitmapKeptByTheCallerOutlivesThePicture) {
    HBITMAP bitmap = CreateBitmap(3, 2, 1, 32, nullptr);
    ASSERT_NE(bitmap, nullptr);
    {
        // Both holders end with this block, so the checks after it show that dropping the picture
        // left the caller's bitmap usable.
        CPictureHolder holder;
        ASSERT_TRUE(holder.CreateFromBitmap(bitmap));
        EXPECT_EQ(holder.GetType(), PICTYPE_BITMAP);
        // The same picture travels through its dispatch interface into another holder.
        IDispatch* dispatch = holder.GetPictureDispatch();
        ASSERT_NE(dispatch, nullptr);
        CPictureHolder other;
        other.SetPictureDispatch(dispatch);
        // GetPictureDispatch hands out a reference, which is given back once the second holder has
        // the picture.
        dispatch->Release();
        EXPECT_EQ(other.m_pPict, holder.m_pPict);
    }
    BITMAP info{};
    EXPECT_EQ(GetObjectA(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 3);
    EXPECT_TRUE(DeleteObject(bitmap));
}
