// The frame of the mobile site: routing by fragment, and the functions that the app calls. The pages are in pages.js.
'use strict';

const pages = {};
const shownDots = new Set();
let entryRoute;

const byId = id => document.getElementById(id);

/** "myReward/bonus" for "#/myReward/bonus?x=1". The app appends "device=1" to one page without a separator. */
function route() {
    return location.hash.replace(/^#\/?/, '').replace(/(\?|device=).*/, '') || 'foundApp';
}

class Html {
    constructor(text) { this.text = text; }
}

/** A template whose values are escaped, unless they come from this function themselves. */
function html(parts, ...values) {
    const textOf = value => value instanceof Html ? value.text
        : Array.isArray(value) ? value.map(textOf).join('')
        : String(value || '').replace(/[&<>"]/g, sign => `&#${sign.charCodeAt(0)};`);
    return new Html(parts.reduce((all, part, index) => all + textOf(values[index - 1]) + part));
}

/** The address of a command to the app. */
function command(name, query) {
    return `/app/${name}${query ? '?' + encodeURI(query) : ''}`;
}

async function ask(action, form) {
    try {
        return await (await fetch('/site/' + action, form && { method: 'POST', body: form })).json();
    } catch {
        return { boolen: 0, isLost: true, message: '网络不佳，请稍后重试' };
    }
}

function draw(title, body) {
    // On the discover tab the app hides its own bar and asks for ours.
    const back = route() !== entryRoute && html`<a id="back" href="javascript:history.back()" aria-label="返回"></a>`;
    const header = document.cookie.includes('QLXHeader=showHead') && html`<header id="header">${back}${title}</header>`;
    document.title = title;
    byId('page').innerHTML = html`${header}${body}`.text;
    shownDots.forEach(name => showOrhideIcon(name, 'show'));
    scrollTo(0, 0);
}

/** A page is {title, body(account, argument), needsAccount?, opened?(argument)}; its title may be a function too. */
function currentPage() {
    const [name, argument] = route().split('/');
    const page = Object.hasOwn(pages, name) ? pages[name] : pages.missing;
    return { page, argument, title: typeof page.title === 'function' ? page.title(argument) : page.title };
}

async function show() {
    const wanted = route();
    const { page, argument, title } = currentPage();
    const answer = page.needsAccount ? await ask('account') : { boolen: 1 };
    if (wanted !== route())
        return;
    if (answer.boolen) {
        draw(title, page.body(answer.data, argument));
        page.opened?.(argument);
    } else {
        const login = !answer.isLost && html`<a id="goLuckDraw" class="button" href="${command('goLuckDraw')}">登录</a>`;
        draw(title, html`<p id="refusal" class="empty">${answer.message}</p>${login}`);
    }
    document.body.dataset.page = wanted;
}

const isOnRewards = () => route().startsWith('myReward');

function showOrhideIcon(name, state) {
    state === 'show' ? shownDots.add(name) : shownDots.delete(name);
    if (byId(name))
        byId(name).hidden = state !== 'show';
}

/** Back: the site steps back by itself until it is where the app opened it. The rewards use goBackRefresh. */
function appCallPopJS() {
    if (route() === entryRoute || isOnRewards())
        return '';
    history.back();
    return 'isMakeWeb';
}

/** The title, whether the history button shows, and whether Back leaves the screen. */
function goBackRefresh() {
    const isInner = route().startsWith('myReward/');
    return `parameter=${currentPage().title}&parameter=${route() === 'myReward/bonus'}&parameter=${!isInner}`;
}

addEventListener('DOMContentLoaded', () => {
    entryRoute = route();
    show();
});

addEventListener('hashchange', async () => {
    await show();
    if (isOnRewards())
        location.href = command('alertTitle', goBackRefresh().split('&', 2).join('&'));
});
