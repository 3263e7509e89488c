// The memory-usage list the document reports to the host.
#pragma once

#include <string>
#include <utility>
#include <vector>

class CVRTMemUsageList {
public:
    // One entry: what takes memory (code page 932) and how many bytes.
    class Item {
    public:
        Item(std::string itemName, int itemSize) : name(std::move(itemName)), size(itemSize) {}
        virtual ~Item() = default;

        std::string name;
        int size;
    };

    std::vector<Item> items;
};
