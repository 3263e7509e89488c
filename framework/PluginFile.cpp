/*
 * Reads the description file through one shared routine, LoadWith, which both Load methods call;
 * the CPU record differs only in passing a place for the chip file path.
 */
#include "framework/PluginFile.h"

#include "framework/PathMacros.h"
#include "framework/XmlFile.h"

#include <tinyxml.h>

#include <exception>

bool CVRTpPluginFile::Load(const char* path, std::string& error)
{
    return LoadWith(path, error, nullptr);
}

bool CVRTpPluginFile::LoadWith(const char* path, std::string& error, std::string* chipFile)
{
    // Expanded first, so that a failure message names the file looked for.
    m_strPath = ExpandPathMacros(path ? path : "");

    TiXmlDocument doc;
    if (!LoadXmlDocument(doc, m_strPath, error))
        return false;
    try {
        const TiXmlElement* root = doc.RootElement();
        // A document that parses without a root element counts as loaded and changes nothing but
        // m_strPath.
        if (!root)
            return true;
        if (const char* cls = root->Attribute("class"))
            m_strClass = cls;
        struct Field {
            const char* name;
            std::string* member;
        };
        // The ChipFile row has a null member when the base class loads, and the loop then ignores
        // that element like an unknown one.
        const Field fields[] = {
            {"DllFile", &m_strDllFile},         {"WemelFile", &m_strWemelFile},
            {"CompilerDir", &m_strCompilerDir}, {"KernelPlugin", &m_strKernelPlugin},
            {"StyleSheet", &m_strStyleSheet},   {"ChipFile", chipFile},
        };
        for (const TiXmlElement* child = root->FirstChildElement(); child;
             child = child->NextSiblingElement()) {
            for (const Field& field : fields) {
                if (field.member && child->ValueStr() == field.name) {
                    // GetText answers null for an element without text, so an empty DllFile
                    // element clears m_strDllFile.
                    const char* text = child->GetText();
                    *field.member = ExpandPathMacros(text ? text : "");
                    break;
                }
            }
        }
        return true;
    } catch (const std::exception&) {
        // A standard exception, such as a failed allocation, becomes a failed load; members stored
        // before it keep their new values.
        error = XmlErrorText(doc, m_strPath);
        return false;
    }
}

bool CVRTpPluginFileCpu::Load(const char* path, std::string& error)
{
    return LoadWith(path, error, &m_strChipFile);
}
