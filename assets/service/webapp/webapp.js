// The web app's page. It asks the app for its data, answers every moment the app tells it of, and
// opens only what a parent asked for: the sign-in.
'use strict';

const state = { data: null, placementId: '', nextId: 1 };

function toBase64(text) {
  let binary = '';
  for (const byte of new TextEncoder().encode(text)) binary += String.fromCharCode(byte);
  return btoa(binary);
}

// Each message is an address of its own, so that none is lost when several go at once.
function send(eventName, payload = null, reqId = 'r' + state.nextId++, instance = 'page') {
  const envelope = JSON.stringify({ eventName, instance, reqId, payload });
  const frame = document.createElement('iframe');
  frame.hidden = true;
  frame.src = 'zolt://message?data=' + toBase64(envelope);
  document.body.appendChild(frame);
  setTimeout(() => frame.remove(), 1000);
}

const opens = { authButtonTap: openSignIn };

// Called by the app with the message's JSON.
window.eventFn = function (kind, json) {
  const message = JSON.parse(json);
  const payload = message.payload || {};
  switch (message.eventName) {
    case 'data':
      state.data = payload;
      break;
    case 'openPageByPlacement': {
      const open = opens[payload.placement];
      if (open) {
        state.placementId = message.reqId;
        open(payload);
        send('openBrowser', null, message.reqId);
      } else {
        // Anything else would come between a child and the game.
        send('cancelBrowser', null, message.reqId);
      }
      break;
    }
    case 'storageReturn':
      window.lastStorageValue = payload.value;
      break;
  }
  window.dispatchEvent(new CustomEvent('appmessage', { detail: message }));
};

function close() {
  for (const sheet of document.querySelectorAll('.sheet')) sheet.hidden = true;
  send('close');
}

function openSignIn() {
  document.getElementById('problem').textContent = '';
  document.getElementById('signIn').hidden = false;
}

async function signIn(event) {
  event.preventDefault();
  const problem = document.getElementById('problem');
  const button = document.getElementById('signInButton');
  problem.textContent = '';
  button.disabled = true;
  try {
    const host = (state.data && state.data.RavoHost) || '/v1/';
    const reply = await fetch(new URL('account/login', new URL(host, location.href)), {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({
        storeKey: 'zolt',
        email: document.getElementById('email').value,
        password: document.getElementById('password').value,
      }),
    });
    const answer = await reply.json();
    if (answer.Error || !answer.Data || !answer.Data.Vjwt) {
      problem.textContent = answer.Error && answer.Error.Code === 1202
        ? 'That password is not right.'
        : 'No account has that e-mail address.';
      return;
    }
    send('applyVJWT', { token: answer.Data.Vjwt });
    close();
  } catch (error) {
    problem.textContent = 'There is no connection. Please try again later.';
  } finally {
    button.disabled = false;
  }
}

document.getElementById('signInForm').addEventListener('submit', signIn);
document.getElementById('notNow').addEventListener('click', close);

send('getData');
send('ready');
