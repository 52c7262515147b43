#include "identity/key_pair_maker.h"

#include <chrono>
#include <utility>

#include "engine/outside_work.h"
#include "kit/crypto/enc_ext.h"

namespace identity {

namespace {

// The worker pauses between its steps so that it never competes long with the frame.
void PauseBetweenSteps() {
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

std::shared_ptr<const PublishedKey> MakeKey() {
  auto key = std::make_shared<PublishedKey>();
  key->pair = RsaKeyPair::Generate();
  if (!key->pair) return nullptr;
  PauseBetweenSteps();
  key->keyXmlPub = PublicKeyXml(*key->pair);
  PauseBetweenSteps();
  key->EncodedPublic = EncodePublicKey(*key->pair);
  key->EncodedPublicUrlFriendly = EncExt::ToUrlFriendly(key->EncodedPublic);
  PauseBetweenSteps();
  return key;
}

}  // namespace

KeyPairMaker::KeyPairMaker(OnReady onReady) : alive_(std::make_shared<std::atomic<bool>>(true)) {
  engine::OutsideWork::Ticket ticket = engine::OutsideWork::Begin();
  worker_ = std::thread([ticket, alive = alive_, onReady = std::move(onReady)]() mutable {
    std::shared_ptr<const PublishedKey> key = MakeKey();
    engine::OutsideWork::Finish(ticket, [alive, key, onReady = std::move(onReady)] {
      if (*alive && onReady) onReady(key);
    });
  });
}

KeyPairMaker::~KeyPairMaker() {
  *alive_ = false;
  if (worker_.joinable()) worker_.join();
}

}  // namespace identity
