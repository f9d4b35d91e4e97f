#pragma once

namespace orvane::shell {

// Places
constexpr int IDS_MY_DEVICE = 4321;
constexpr int IDS_MY_NETWORK = 4322;
constexpr int IDS_RECYCLE_BIN = 4479;
constexpr int IDS_CONFIRM_EMPTY_BIN = 4482;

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

// Progress
constexpr int IDS_RESTORE_FILES = 4286;
constexpr int IDS_FROM = 4323;
constexpr int IDS_TO = 4324;
constexpr int IDS_DELETE = 4325;
constexpr int IDS_DELETE_FILES = 4326;
constexpr int IDS_COPY_FILES = 4327;
constexpr int IDS_MOVE_FILES = 4328;
constexpr int IDS_ENCRYPT = 4331;
constexpr int IDS_DECRYPT = 4332;
constexpr int IDS_ENCRYPT_FILES = 4333;
constexpr int IDS_DECRYPT_FILES = 4334;
constexpr int IDS_FILE = 4393;
constexpr int IDS_DEVICE = 4394;
constexpr int IDS_SENDING_FILES = 4395;
constexpr int IDS_SENDING_VIA_BLUETOOTH = 4396;
constexpr int IDS_SPEED = 5509;

// Prompts
constexpr int IDS_SKIP = 4204;
constexpr int IDS_SKIP_ALL = 4205;
constexpr int IDS_RESUME = 4206;
constexpr int IDS_RESUME_ALL = 4207;
constexpr int IDS_BYPASS_RECYCLE_BIN = 4227;
constexpr int IDS_OVERWRITE_ALL = 4284;
constexpr int IDS_DELETE_ALL = 4285;
constexpr int IDS_OVERWRITE = 4288;
constexpr int IDS_ACTION_FAILED = 4353;
constexpr int IDS_PRESS_YES_TO_CONTINUE = 4483;
constexpr int IDS_CONFIRM_FILE_OPERATION = 5494;
constexpr int IDS_CONFIRM_FILE_REPLACE = 5495;
constexpr int IDS_ASK_DELETE_FULL_FOLDER = 5500;
constexpr int IDS_CANNOT_DELETE_ROM_FILE = 5501;
constexpr int IDS_ASK_DELETE_READ_ONLY = 5502;
constexpr int IDS_ASK_DELETE = 5503;
constexpr int IDS_ASK_OVERWRITE_READ_ONLY = 5504;
constexpr int IDS_WITH_FILE = 5506;

// The folder dialog
constexpr int IDS_SELECT = 4467;
constexpr int IDS_SELECT_FOLDER = 5496;
constexpr int IDS_VIEW_SUBFOLDERS = 5497;
constexpr int IDS_CLICK_TO_SELECT_FOLDER = 5498;

// What error numbers mean: the others are in the table of dialogs/file_error.cpp
constexpr int IDS_UNKNOWN_ERROR = 4456;

} // namespace orvane::shell
