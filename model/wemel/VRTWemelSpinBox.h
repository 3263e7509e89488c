// Spin-box descriptor with its accelerators.
#pragma once

#include "model/wemel/VRTWemelElement.h"

#include <cstdint>
#include <vector>

namespace WEMEL {

class CVRTWemelSpinBox : public CVRTWemelElement {
public:
    // One accelerator in the up-down control's layout: after sec seconds
    // the position changes by inc.
    struct Accel {
        std::uint32_t sec;
        std::uint32_t inc;
    };

    CVRTWemelSpinBox* AsSpinBox() override { return this; }
    // "name", "enable", "lower", "upper", "pos", "base" (not checked against
    // each other), then the "Accel" children. The list is renewed on every
    // read and never left empty: without accelerators it holds {1000, 1}.
    void Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent) override;
    const std::string& GetName() const override { return name; }

    std::string name = "SpinBox1";
    bool enable = true;
    int lower = 0;
    int upper = 100;
    int pos = 0;
    int base = 10;
    std::vector<Accel> accelerators;
};

} // namespace WEMEL
