// A document that holds nothing and does nothing: every operation answers
// null, false or 0. Tests derive from it for the operations they need.
#pragma once

#include "framework/VRTpDocument.h"

class StubDocument : public CVRTpDocument {
public:
    CVRTConfigs* GetConfigs() override { return nullptr; }
    WEMEL::CVRTWemelSettings* GetSettings() override { return nullptr; }
    void ReservedOp1() override {}
    void Reset() override {}
    bool Open(const char*) override { return false; }
    bool Save(const char*) override { return false; }
    bool LoadDescription(const char*) override { return false; }
    int Generate(const char*, LogCallback) override { return 0; }
    int ReservedOp2(std::intptr_t, LogCallback) override { return 0; }
    bool ReservedOp3(std::intptr_t, LogCallback) override { return false; }
    bool Validate(LogCallback) override { return true; }
    int GetParam(const char*, int, int, int, std::intptr_t, CVRTpApp*) override { return 0; }
    int HandleRequest(ParamRequestEx*) override { return 0; }

    // The description counts as rebuilt, as a project road rebuilds it.
    void RebuildDescription() { AdvanceDescriptionGeneration(); }
};
