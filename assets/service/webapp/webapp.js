// The web app's page. It asks the app for its data, answers every moment the app tells it of, and
// opens only what a parent asked for: the account's sheet.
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

const opens = { authButtonTap: openAccount };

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
  for (const sheet of document.querySelectorAll('.backdrop')) sheet.hidden = true;
  send('close');
}

// The sheet makes a new account, or signs in to one that the parent already has.
const modes = {
  create: {
    title: 'Create an account',
    submit: 'Create',
    otherWay: 'I have an account',
    password: 'new-password',
    run: createAccount,
  },
  signIn: {
    title: 'Sign in',
    submit: 'Sign in',
    otherWay: 'Create an account',
    password: 'current-password',
    run: signIn,
  },
};
let mode = modes.create;

function show(next) {
  mode = next;
  document.getElementById('title').textContent = mode.title;
  document.getElementById('submit').textContent = mode.submit;
  document.getElementById('otherWay').textContent = mode.otherWay;
  document.getElementById('password').autocomplete = mode.password;
  document.getElementById('problem').textContent = '';
}

function openAccount() {
  show(modes.create);
  document.getElementById('account').hidden = false;
}

const problems = {
  INCORRECT_PASSWORD: 'That password is not right.',
  NOT_FOUND_ACCOUNT: 'No account has that e-mail address.',
  ACCOUNT_ALREADY_EXIST: 'That address has an account already. Sign in with it.',
  INVALID_EMAIL: 'That is not an e-mail address.',
  SHORT_PASSWORD: 'A password needs six characters.',
};

async function post(path, body) {
  const host = (state.data && state.data.RavoHost) || '/v1/';
  const reply = await fetch(new URL(path, new URL(host, location.href)), {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify(body),
  });
  const answer = await reply.json();
  if (answer.Error) throw answer.Error;
  return answer.Data;
}

async function signIn(email, password) {
  const answer = await post('account/login', { storeKey: 'zolt', email, password });
  return answer.Vjwt;
}

// The child's own account takes the address, so that nothing it has is left behind; only an
// account that has one already makes way for a new one.
async function createAccount(email, password) {
  const token = state.data && state.data.VJWT;
  if (token) {
    try {
      await post('account/silentLogin', { storeKey: 'zolt', VJWT: token });
      await post('account/updateAccountEmailAuth', { email, newPassword: password });
      return token;
    } catch (error) {
      if (!error.StatusCode || (error.StatusCode !== 'ALREADY_SIGNED' &&
                                error.StatusCode !== 'NO_SESSION')) throw error;
    }
  }
  const answer = await post('account/signup', { storeKey: 'zolt', email, password });
  return answer.Vjwt;
}

async function submit(event) {
  event.preventDefault();
  const problem = document.getElementById('problem');
  const button = document.getElementById('submit');
  problem.textContent = '';
  button.disabled = true;
  try {
    const token = await mode.run(document.getElementById('email').value,
                                 document.getElementById('password').value);
    if (!token) throw {};
    send('applyVJWT', { token });
    close();
  } catch (error) {
    problem.textContent = error instanceof TypeError
      ? 'There is no connection. Please try again later.'
      : problems[error.StatusCode] || 'That did not work. Please try again later.';
  } finally {
    button.disabled = false;
  }
}

document.getElementById('accountForm').addEventListener('submit', submit);
document.getElementById('notNow').addEventListener('click', close);
document.getElementById('otherWay').addEventListener('click', () =>
  show(mode === modes.create ? modes.signIn : modes.create));

send('getData');
send('ready');
