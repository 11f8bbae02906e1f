#include "shop/ShopItem.h"
