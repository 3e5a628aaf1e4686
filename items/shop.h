// Shops.
#pragma once
void openShop();
