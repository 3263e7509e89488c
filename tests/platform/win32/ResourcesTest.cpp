/*
 * Checks how strings, icons and bitmaps are found in loaded modules and copied out of them,
 * through the Win32 calls and through the AFX search. The fixture loads two libraries, the module
 * and its satellite, and a test steers a lookup by changing the current resource handle or by
 * creating CDynLinkLibrary links. That handle and the links live outside the test body, so the
 * fixture restores the handle, and a test that adds links ends them by terminating the extension
 * module or by unloading the library. The expected ids, texts and pixels must agree with the
 * resources of both libraries and of the test executable.
 */
#include "platform/mfc/Afx.h"
#include "platform/win32/Image.h"
#include "platform/win32/Module.h"
#include "platform/win32/Text.h"
#include "tests/platform/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

typedef AFX_EXTENSION_MODULE* (*ExtensionFn)();

// Loads the test module and its satellite, and puts the current resource
// handle back afterwards.
class Resources : public ::testing::Test {
protected:
    Resources() : m_saved(AfxGetResourceHandle()), m_module(EntryOkPath()), m_satellite(SatellitePath()) {}
    // Runs before the members are destroyed, so the current handle no longer names one of the two
    // libraries when they are given up.
    ~Resources() override { AfxSetResourceHandle(m_saved); }

    // A failed ASSERT here keeps the test body from running, so the tests can use both handles
    // unchecked.
    void SetUp() override
    {
        ASSERT_NE(module(), nullptr);
        ASSERT_NE(satellite(), nullptr);
    }

    HINSTANCE module() const { return m_module.get(); }
    HINSTANCE satellite() const { return m_satellite.get(); }
    // Finds the export by name and calls it, so it works only while the module is loaded.
    AFX_EXTENSION_MODULE& extension() const
    {
        return *ProcAddress<ExtensionFn>(module(), "EntryModuleExtension")();
    }
    // The text is preset and the result of LoadString dropped: "unchanged" in an expectation means
    // that the string was not found and the target left alone.
    static CString Loaded(UINT id)
    {
        CString text("unchanged");
        text.LoadString(id);
        return text;
    }

    // Declared before the libraries, so the handle is read before either of them is loaded.
    HINSTANCE m_saved;
    ScopedLibrary m_module;
    ScopedLibrary m_satellite;
};

TEST_F(Resources, LoadStringCopiesCodePage932Bytes)
{
    // Eight characters of two bytes each give the 16 bytes checked below.
    const std::string expected = OrvUtf8ToCp932("モジュールの表示");
    ASSERT_EQ(expected.size(), 16u);
    // One byte equals an ASCII backslash, so a loader that took it for an escape would fail the
    // comparison.
    EXPECT_NE(expected.find('\x5c'), std::string::npos);  // trail byte of 表

    char buffer[64];
    EXPECT_EQ(LoadStringA(module(), 1, buffer, sizeof buffer), 16);
    EXPECT_EQ(std::string(buffer), expected);
    // Format specifiers and the line break arrive as plain characters: each %s counts two, \n
    // counts one.
    EXPECT_EQ(LoadStringA(module(), 4, buffer, sizeof buffer), 26);
    EXPECT_STREQ(buffer, "Error: File %s\nMessage: %s");

    // Cut to size - 1 bytes and terminated.
    EXPECT_EQ(LoadStringA(module(), 3, buffer, 5), 4);
    EXPECT_STREQ(buffer, "modu");
    // The buffer still holds "modu" here, so the empty text afterwards shows that a failed load
    // writes a terminator.
    EXPECT_EQ(LoadStringA(module(), 99, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
    // String 1 exists, yet without a buffer or without room in it the result is 0.
    EXPECT_EQ(LoadStringA(module(), 1, nullptr, 10), 0);
    EXPECT_EQ(LoadStringA(module(), 1, buffer, 0), 0);
    // A null instance is the executable.
    EXPECT_EQ(LoadStringA(nullptr, 2, buffer, sizeof buffer), 15);
    EXPECT_STREQ(buffer, "executable only");
}

TEST_F(Resources, StringsComeFromTheCurrentResourceHandle)
{
    EXPECT_EQ(AfxGetResourceHandle(), AfxGetInstanceHandle());
    // String 1 exists in the executable, the module and the satellite with different texts, so the
    // text tells which of them answered.
    EXPECT_EQ(Loaded(1), "from the executable");

    AfxSetResourceHandle(module());
    EXPECT_EQ(AfxGetResourceHandle(), module());
    EXPECT_EQ(Loaded(1), OrvUtf8ToCp932("モジュールの表示").c_str());

    AfxSetResourceHandle(satellite());
    EXPECT_EQ(Loaded(1), "from the satellite");
    // Neither the satellite nor a linked module has string 2: unchanged.
    EXPECT_EQ(Loaded(2), "unchanged");
    CString text;
    EXPECT_FALSE(text.LoadString(2));
    // The overload with an instance looks in that module directly, although the current handle
    // still names the satellite.
    EXPECT_TRUE(text.LoadString(AfxGetInstanceHandle(), 2));
    EXPECT_EQ(text, "executable only");
}

TEST_F(Resources, ExtensionModulesJoinTheSearchAfterTheCurrentModule)
{
    EXPECT_EQ(Loaded(3), "unchanged");
    // The pointer is not kept: the link belongs to the extension module's state and is deleted by
    // AfxTermExtensionModule below.
    new CDynLinkLibrary(extension());
    EXPECT_EQ(Loaded(3), "module only");
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(3), RT_STRING), module());
    // The current module comes first.
    EXPECT_EQ(Loaded(1), "from the executable");
    AfxSetResourceHandle(satellite());
    // String 3 is now in both the current module and the linked one, and the current one wins.
    EXPECT_EQ(Loaded(3), "satellite only");
    EXPECT_EQ(Loaded(2), "unchanged");
    // When nothing has the resource, the search yields the current handle. A returned handle alone
    // therefore does not prove that the resource exists.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(2), RT_STRING), satellite());

    // Images and other kinds are searched alike.
    AfxSetResourceHandle(AfxGetInstanceHandle());
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(10), RT_GROUP_ICON), module());
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(20), RT_BITMAP), module());
    // Id 20 is a bitmap, not an icon, so the type decides and the fallback to the current handle
    // applies.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(20), RT_GROUP_ICON), AfxGetInstanceHandle());

    AfxTermExtensionModule(extension());
    EXPECT_EQ(Loaded(3), "unchanged");
}

TEST_F(Resources, UnloadedModulesLeaveTheSearch)
{
    // A link and a current handle naming the satellite end with it.
    new CDynLinkLibrary(satellite(), satellite());
    AfxSetResourceHandle(satellite());
    EXPECT_EQ(Loaded(3), "satellite only");
    // release() hands the handle over, so the fixture does not free the library a second time.
    FreeLibrary(m_satellite.release());
    EXPECT_EQ(AfxGetResourceHandle(), AfxGetInstanceHandle());
    // The satellite was reachable in two ways, as current handle and through its link, and both
    // are gone.
    EXPECT_EQ(Loaded(3), "unchanged");
    EXPECT_EQ(Loaded(1), "from the executable");

    // The module's detach terminates its extension module and its link.
    new CDynLinkLibrary(extension());
    EXPECT_EQ(Loaded(3), "module only");
    FreeLibrary(m_module.release());
    EXPECT_EQ(Loaded(3), "unchanged");
}

TEST_F(Resources, InitExtensionModule)
{
    AFX_EXTENSION_MODULE state;
    // Its address serves as a handle that is not null but names no loaded module.
    int notAModule = 0;
    EXPECT_FALSE(AfxInitExtensionModule(state, reinterpret_cast<HMODULE>(&notAModule)));
    EXPECT_FALSE(AfxInitExtensionModule(state, nullptr));
    EXPECT_FALSE(state.bInitialized);
    EXPECT_TRUE(AfxInitExtensionModule(state, satellite()));
    EXPECT_EQ(state.hModule, satellite());
    EXPECT_EQ(state.hResource, satellite());
    // A second initialisation keeps the first.
    EXPECT_TRUE(AfxInitExtensionModule(state, module()));
    // The call returned TRUE for the other module, so success does not mean that the state names
    // the module passed in.
    EXPECT_EQ(state.hModule, satellite());

    // Termination deletes this module's links only.
    new CDynLinkLibrary(state);
    new CDynLinkLibrary(extension());
    AfxTermExtensionModule(state);
    // Both links offered string 3. With the satellite's deleted, the text must come from the
    // module's.
    EXPECT_EQ(Loaded(3), "module only");
    AfxTermExtensionModule(extension());
}

TEST_F(Resources, IconsAtTheSmallIconSize)
{
    EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), 16);
    EXPECT_EQ(GetSystemMetrics(SM_CYSMICON), 16);
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);

    const HICON icon = static_cast<HICON>(LoadImageA(module(), MAKEINTRESOURCEA(10), IMAGE_ICON,
                                                     GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                                     LR_DEFAULTCOLOR));
    ASSERT_NE(icon, nullptr);
    OrvImageInfo image;
    ASSERT_TRUE(OrvGetIconImage(icon, &image));
    EXPECT_EQ(image.width, 16);
    EXPECT_EQ(image.height, 16);
    EXPECT_EQ(image.bitsPerPixel, 32);
    ASSERT_EQ(image.pixels.size(), 16u * 16u * 4u);
    // The 2 x 2 source scaled up: each quarter is one source pixel.
    EXPECT_EQ(image.PixelAt(0, 0), 0xFFFF0000u);
    // Each source pixel covers 8 x 8 pixels: (15, 7) maps to 15 / 8 = 1 and 7 / 8 = 0, the top
    // right one. Values read as alpha, red, green, blue.
    EXPECT_EQ(image.PixelAt(15, 7), 0xFF00FF00u);
    EXPECT_EQ(image.PixelAt(7, 8), 0xFF0000FFu);
    EXPECT_EQ(image.PixelAt(15, 15), 0x80FFFFFFu);
    EXPECT_TRUE(DestroyIcon(icon));
    // The handle is dead after the first DestroyIcon, so reading it and destroying it again both
    // fail.
    EXPECT_FALSE(OrvGetIconImage(icon, &image));
    EXPECT_FALSE(DestroyIcon(icon));

    // Size 0 is the icon's own; LoadIconA gives SM_CXICON x SM_CYICON.
    const HICON native = static_cast<HICON>(LoadImageA(module(), MAKEINTRESOURCEA(10), IMAGE_ICON, 0, 0, 0));
    ASSERT_TRUE(OrvGetIconImage(native, &image));
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.PixelAt(1, 0), 0xFF00FF00u);
    DestroyIcon(native);
    ASSERT_TRUE(OrvGetIconImage(LoadIconA(module(), MAKEINTRESOURCEA(10)), &image));
    EXPECT_EQ(image.width, 32);
    EXPECT_EQ(image.height, 32);
}

TEST_F(Resources, BitmapsKeepTheirSizeAndPixels)
{
    const HBITMAP bitmap = LoadBitmapA(module(), MAKEINTRESOURCEA(20));
    ASSERT_NE(bitmap, nullptr);
    OrvImageInfo image;
    ASSERT_TRUE(OrvGetBitmapImage(bitmap, &image));
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.bitsPerPixel, 24);
    // Row padding of the file is gone; rows run top-down.
    const unsigned char expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    // Two rows of 3 pixels at 3 bytes make 18 bytes; in a bitmap file each row of 9 is padded to
    // 12.
    ASSERT_EQ(image.pixels.size(), sizeof expected);
    EXPECT_EQ(std::memcmp(image.pixels.data(), expected, sizeof expected), 0);
    // The last pixel starts at byte (1 * 3 + 2) * 3 = 15 and holds 16, 17, 18. Blue comes first,
    // so this reads 0x121110, with alpha set to opaque.
    EXPECT_EQ(image.PixelAt(2, 1), 0xFF121110u);
    EXPECT_FALSE(IsWindow(reinterpret_cast<HWND>(bitmap)));
    // A bitmap is no icon.
    EXPECT_FALSE(OrvGetIconImage(reinterpret_cast<HICON>(bitmap), &image));
    EXPECT_FALSE(DestroyIcon(reinterpret_cast<HICON>(bitmap)));

    // The image is a copy: it outlives the module.
    FreeLibrary(m_module.release());
    ASSERT_TRUE(OrvGetBitmapImage(bitmap, &image));
    EXPECT_EQ(image.PixelAt(0, 0), 0xFF030201u);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_FALSE(OrvGetBitmapImage(bitmap, &image));
}

TEST_F(Resources, SharedLoadsGiveOneHandle)
{
    const HANDLE first = LoadImageA(module(), MAKEINTRESOURCEA(10), IMAGE_ICON, 16, 16, LR_SHARED);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LoadImageA(module(), MAKEINTRESOURCEA(10), IMAGE_ICON, 16, 16, LR_SHARED), first);
    // The size is part of what identifies a shared image, so 8 x 8 gives another handle.
    EXPECT_NE(LoadImageA(module(), MAKEINTRESOURCEA(10), IMAGE_ICON, 8, 8, LR_SHARED), first);
    // Destroying a shared icon leaves it usable.
    EXPECT_TRUE(DestroyIcon(static_cast<HICON>(first)));
    OrvImageInfo image;
    EXPECT_TRUE(OrvGetIconImage(static_cast<HICON>(first), &image));
}

TEST_F(Resources, MissingImagesGiveNull)
{
    // The calls below miss for different reasons: an unknown id, an id of another type, a module
    // without the image, an unsupported name or a handle that names no module.
    EXPECT_EQ(LoadImageA(module(), MAKEINTRESOURCEA(99), IMAGE_ICON, 16, 16, 0), nullptr);
    EXPECT_EQ(LoadImageA(module(), MAKEINTRESOURCEA(20), IMAGE_ICON, 16, 16, 0), nullptr);
    EXPECT_EQ(LoadImageA(module(), MAKEINTRESOURCEA(10), IMAGE_BITMAP, 0, 0, 0), nullptr);
    EXPECT_EQ(LoadImageA(satellite(), MAKEINTRESOURCEA(10), IMAGE_ICON, 16, 16, 0), nullptr);
    EXPECT_EQ(LoadImageA(module(), MAKEINTRESOURCEA(10), IMAGE_CURSOR, 16, 16, 0), nullptr);
    EXPECT_EQ(LoadImageA(module(), "name", IMAGE_ICON, 16, 16, 0), nullptr);
    // A null instance means the executable, which has no icon 10.
    EXPECT_EQ(LoadImageA(nullptr, MAKEINTRESOURCEA(10), IMAGE_ICON, 16, 16, 0), nullptr);
    EXPECT_EQ(LoadBitmapA(module(), MAKEINTRESOURCEA(21)), nullptr);
    int notAModule = 0;
    EXPECT_EQ(LoadBitmapA(reinterpret_cast<HINSTANCE>(&notAModule), MAKEINTRESOURCEA(20)), nullptr);
}

} // namespace
