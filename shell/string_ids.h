#pragma once

namespace orvane::shell {

// Places
constexpr int IDS_MY_DEVICE = 4321;
constexpr int IDS_MY_NETWORK = 4322;
constexpr int IDS_RECYCLE_BIN = 4479;

// File operations
constexpr int IDS_WARNING = 710;
constexpr int IDS_DESTINATION_IN_SOURCE = 4287;
constexpr int IDS_CANNOT_FIND_PATH = 4310;
constexpr int IDS_COPY_OF = 4312;
constexpr int IDS_COPY_N_OF = 4320;
constexpr int IDS_ENCRYPTION = 4347;
constexpr int IDS_CANNOT_MOVE = 4366;
constexpr int IDS_CANNOT_COPY = 4367;
constexpr int IDS_CANNOT_ENCRYPT = 4368;
constexpr int IDS_CANNOT_DECRYPT = 4369;
constexpr int IDS_CANNOT_DELETE_FILE = 4371;
constexpr int IDS_CANNOT_DELETE_FOLDER = 4372;
constexpr int IDS_CANNOT_OVERWRITE = 4373;
constexpr int IDS_DESTINATION_IS_SOURCE = 4374;
constexpr int IDS_CANNOT_CREATE_FOLDER = 4375;
constexpr int IDS_FILES_ENCRYPTED = 4383;
constexpr int IDS_FILES_DECRYPTED = 4384;
constexpr int IDS_FILES_ENCRYPTED_BEFORE = 4385;
constexpr int IDS_FILES_NOT_ENCRYPTED = 4386;
constexpr int IDS_OVERWRITE_ROM_FILE = 4391;
constexpr int IDS_ENCRYPTION_MISSING = 4442;

} // namespace orvane::shell
